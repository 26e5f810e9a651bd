/*
 * Registers the effect as a component and shows its three settings to a visitor after the
 * Behaviour fields.
 */
#include "engine/ui/Shadow.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Shadow);

void Shadow::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("effectColor", effectColor_);
  v.Field("effectDistance", effectDistance_);
  v.Field("useGraphicAlpha", useGraphicAlpha_);
}

}  // namespace engine
