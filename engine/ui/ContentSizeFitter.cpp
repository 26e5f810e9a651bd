#include "engine/ui/ContentSizeFitter.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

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
  v.Field("verticalFit", verticalFit);
}

void ContentSizeFitter::SetLayout() {
  if (verticalFit != FitMode::PreferredSize) return;
  auto* self = dynamic_cast<RectTransform*>(transform());
  auto* layout = GetComponent<VerticalLayoutGroup>();
  if (!self || !layout || !layout->enabled()) return;
  self->SetSizeWithCurrentAnchors(1, layout->preferredHeight());
}

}  // namespace engine
