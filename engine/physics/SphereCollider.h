#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  void Fields(FieldVisitor& v) override;
  Shape worldShape() const override;
};

}  // namespace engine
