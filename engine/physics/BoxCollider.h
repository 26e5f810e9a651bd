/*
 * Declares a box volume whose three size components double as the inputs that show whether its
 * world shape still holds.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};

  void Fields(FieldVisitor& v) override;
  Shape worldShape() const override;
  bool ShapeFields(float (&fields)[4]) const override {
    fields[0] = size.x, fields[1] = size.y, fields[2] = size.z, fields[3] = 0.0f;
    return true;
  }
};

}  // namespace engine
