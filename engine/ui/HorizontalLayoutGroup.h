#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Lines up the active child rectangles from the left (see HorizontalOrVerticalLayoutGroup):
// a row of buttons or icons. With `childControlHeight` each child is stretched to the inner
// height, otherwise it keeps its height and is placed by the vertical part of `childAlignment`.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}

  bool childControlHeight = true;

  void Fields(FieldVisitor& v) override;
  float preferredWidth() const { return preferredSize(); }

 protected:
  bool controlsCrossSize() const override { return childControlHeight; }
};

}  // namespace engine
