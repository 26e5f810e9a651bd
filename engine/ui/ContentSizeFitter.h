#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };

template <>
struct EnumInfo<FitMode> {
  static std::span<const EnumEntry> Entries();
};

// Sizes its rectangle to what the layout group on the same object needs along the group's
// axis: the content of a scroll list grows with its items. `verticalFit` applies to a
// vertical group, `horizontalFit` to a horizontal one.
class ContentSizeFitter : public Behaviour, public ILayoutController {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::PreferredSize;

  void Fields(FieldVisitor& v) override;
  void SetLayout() override;
  int layoutPriority() const override { return 0; }
};

}  // namespace engine
