#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  void Fields(FieldVisitor& v) {
    v.Field("left", left);
    v.Field("right", right);
    v.Field("top", top);
    v.Field("bottom", bottom);
  }
};

// Stacks the active child rectangles from the top down, `spacing` apart, inside the padding.
// Each child keeps its height; with `childControlWidth` it is stretched to the inner width,
// otherwise it keeps its width and is placed by the horizontal part of `childAlignment`.
// Inactive children leave no gap. Children are re-anchored to the top left.
class VerticalLayoutGroup : public Behaviour, public ILayoutController {
 public:
  RectOffset padding;
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = true;

  void Fields(FieldVisitor& v) override;
  void SetLayout() override;
  int layoutPriority() const override { return 1; }

  // The height the children need: padding, their heights and the spacing between them.
  float preferredHeight() const;
};

}  // namespace engine
