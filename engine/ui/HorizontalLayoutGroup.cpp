/*
 * Registers the horizontal layout group as a component and adds its child height switch to the
 * fields.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup);

void HorizontalLayoutGroup::Fields(FieldVisitor& v) {
  HorizontalOrVerticalLayoutGroup::Fields(v);
  v.Field("childControlHeight", childControlHeight);
}

}  // namespace engine
