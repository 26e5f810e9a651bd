#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/Text.h"

namespace engine {

// Lines up the active child rectangles along one axis, `spacing` apart, inside the padding: a
// vertical group from the top down, a horizontal one from the left. Each child keeps its size
// along the axis; across it, a child is stretched to the inner size when the group controls
// that size, otherwise it keeps its own and is placed by `childAlignment`. Inactive children
// leave no gap. Children are re-anchored to the top left.
class HorizontalOrVerticalLayoutGroup : public Behaviour, public ILayoutController {
 public:
  RectOffset padding;
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void Fields(FieldVisitor& v) override;
  void SetLayout() override;
  int layoutPriority() const override { return 1; }

  // The size along the axis that the children need: padding, their sizes and the spacing.
  float preferredSize() const;
  bool vertical() const { return vertical_; }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  virtual bool controlsCrossSize() const = 0;

 private:
  bool vertical_;
};

}  // namespace engine
