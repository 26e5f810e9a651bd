/*
 * Registers the vertical stack and adds its width switch to the fields of the shared layout base.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup);

void VerticalLayoutGroup::Fields(FieldVisitor& v) {
  HorizontalOrVerticalLayoutGroup::Fields(v);
  v.Field("childControlWidth", childControlWidth);
}

}  // namespace engine
