#pragma once

#include "engine/core/Component.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

// A body that scripts or animations move. There is no dynamics simulation: every rigid body
// is kinematic, and it only makes the colliders of its object count as moving for triggers.
class Rigidbody : public Component, public PhysicsBody {
 public:
  void Fields(FieldVisitor& v) override;
};

}  // namespace engine
