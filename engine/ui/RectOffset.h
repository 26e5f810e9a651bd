#pragma once

#include "engine/core/FieldVisitor.h"

namespace engine {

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

}  // namespace engine
