/*
 * A collider whose volume is a sphere, keeping one unscaled radius that worldShape scales and
 * places on request.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  void Fields(FieldVisitor& v) override;
  Shape worldShape() const override;
  bool ShapeFields(float (&fields)[4]) const override {
    fields[0] = radius, fields[1] = fields[2] = fields[3] = 0.0f;
    return true;
  }
};

}  // namespace engine
