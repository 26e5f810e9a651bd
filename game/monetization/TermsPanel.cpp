/*
 * Exposes the panel's three buttons to the field visitor; TermsAndATT attaches the clicks and
 * skips any button left unset.
 */
#include "game/monetization/TermsPanel.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

namespace Adwright {

ENGINE_REGISTER_COMPONENT(TermsPanel);

void TermsPanel::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("acceptButton", acceptButton);
  v.Field("privacyButton", privacyButton);
  v.Field("termsButton", termsButton);
}

}  // namespace Adwright
