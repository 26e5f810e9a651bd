/*
 * Applies the preferred size of a layout group to the rectangle on the same object, as one of the
 * steps a canvas runs during layout.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <array>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ContentSizeFitter);

namespace {
constexpr std::array<EnumEntry, 2> kFitModes{{{"Unconstrained", 0}, {"PreferredSize", 1}}};
}

std::span<const EnumEntry> EnumInfo<FitMode>::Entries() {
  return kFitModes;
}

void ContentSizeFitter::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("horizontalFit", horizontalFit);
  v.Field("verticalFit", verticalFit);
}

void ContentSizeFitter::SetLayout() {
  auto* self = ComponentCast<RectTransform>(transform());
  auto* layout = GetComponent<HorizontalOrVerticalLayoutGroup>();
  // A disabled group no longer arranges the children, so the rectangle keeps its size.
  if (!self || !layout || !layout->enabled()) return;
  const bool vertical = layout->vertical();
  // Only the fit setting for the group's own axis is consulted; the other has no effect.
  if ((vertical ? verticalFit : horizontalFit) != FitMode::PreferredSize) return;
  // Axis 1 is vertical and 0 horizontal.
  self->SetSizeWithCurrentAnchors(vertical ? 1 : 0, layout->preferredSize());
}

}  // namespace engine
