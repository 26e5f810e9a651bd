#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Adwright {

// The terms panel's root: its accept button and the buttons of its two links.
class TermsPanel : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;

  engine::Ref<engine::Button> acceptButton;
  engine::Ref<engine::Button> privacyButton;
  engine::Ref<engine::Button> termsButton;
};

}  // namespace Adwright
