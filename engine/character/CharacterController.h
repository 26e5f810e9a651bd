#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

// Which sides a move touched something on.
enum CollisionFlags : int { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

// An upright capsule that moves only when told to and slides along the static solid
// colliders it meets instead of passing through them. Its object counts as a moving body.
class CharacterController : public Collider, public PhysicsBody {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  float slopeLimit = 45.0f;  // degrees; steeper contacts count as walls

  void Fields(FieldVisitor& v) override;
  Shape worldShape() const override;

  // Moves by `motion` (world units), stopping at and sliding along what is in the way.
  CollisionFlags Move(Vector3 motion);
  bool isGrounded() const { return isGrounded_; }
  CollisionFlags collisionFlags() const { return flags_; }
  // The velocity of the last move.
  Vector3 velocity() const { return velocity_; }

 private:
  int Resolve();
  bool isGrounded_ = false;
  CollisionFlags flags_ = CollisionNone;
  Vector3 velocity_;
};

}  // namespace engine
