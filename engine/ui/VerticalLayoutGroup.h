#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Stacks the active child rectangles from the top down (see HorizontalOrVerticalLayoutGroup).
// With `childControlWidth` each child is stretched to the inner width, otherwise it keeps its
// width and is placed by the horizontal part of `childAlignment`.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}

  bool childControlWidth = true;

  void Fields(FieldVisitor& v) override;
  float preferredHeight() const { return preferredSize(); }

 protected:
  bool controlsCrossSize() const override { return childControlWidth; }
};

}  // namespace engine
