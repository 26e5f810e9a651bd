#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule standing along one local axis (0 x, 1 y, 2 z); height counts the round ends.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  void Fields(FieldVisitor& v) override;
  Shape worldShape() const override;
  bool ShapeFields(float (&fields)[4]) const override {
    fields[0] = radius, fields[1] = height, fields[2] = static_cast<float>(direction), fields[3] = 0.0f;
    return true;
  }

  // The world capsule of a local one, as the character controller shares it.
  static Shape MakeWorldCapsule(const Transform& t, Vector3 center, float radius, float height,
                                int direction);
};

}  // namespace engine
