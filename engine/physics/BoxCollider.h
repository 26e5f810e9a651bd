#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};

  void Fields(FieldVisitor& v) override;
  Shape worldShape() const override;
};

}  // namespace engine
