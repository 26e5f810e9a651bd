/*
 * Moves an upright capsule in small steps and pushes it out of the solids it overlaps after each
 * one. Move splits up the motion and gathers contact flags from Resolve, which queries
 * PhysicsWorld with the capsule from worldShape and shifts the transform. The flags, grounded
 * state and velocity then hold until the next Move.
 */
#include "engine/character/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CharacterController);

void CharacterController::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("radius", radius, {0, 100});
  v.Field("height", height, {0, 100});
  v.Field("slopeLimit", slopeLimit);
}

Shape CharacterController::worldShape() const {
  // The capsule stays upright whatever the object's rotation.
  Transform& t = *transform();
  Shape s = CapsuleCollider::MakeWorldCapsule(t, center, radius, height, 1);
  // Keeps the segment's midpoint and length, and stands it along world up.
  Vector3 mid = (s.a + s.b) * 0.5f;
  float half = (s.b - s.a).magnitude() * 0.5f;
  s.a = mid - Vector3::up() * half;
  s.b = mid + Vector3::up() * half;
  s.center = mid;
  return s;
}

int CharacterController::Resolve() {
  Engine* e = Engine::Current();
  if (!e) return 0;
  auto& world = e->System<PhysicsWorld>();
  int flags = 0;
  const float minUp = std::cos(slopeLimit * Mathf::Deg2Rad);
  // Leaving one solid can push the capsule into another, so it looks again from the new position,
  // up to four times.
  for (int iter = 0; iter < 4; ++iter) {
    Shape me = worldShape();
    Vector3 push;
    bool any = false;
    world.QuerySolids(me.bounds(), [&](Collider* c, const Shape& other) {
      if (c == this) return;
      Vector3 n;
      float depth;
      if (!other.CapsulePenetration(me.a, me.b, me.radius, n, depth)) return;
      any = true;
      if (n.y >= minUp) {
        // A depth of 0.1 with n.y = 0.8 lifts by 0.125, which clears 0.1 along the normal.
        flags |= CollisionBelow;
        // Standing on a slope: lift straight up so the character doesn't slide down it.
        push += Vector3::up() * (depth / std::max(n.y, 0.1f));
      } else if (n.y <= -0.7f) {
        flags |= CollisionAbove;
        push += n * depth;
      } else {
        flags |= CollisionSides;
        // Walls push sideways only, so a steep face doesn't lift the character.
        Vector3 flat{n.x, 0.0f, n.z};
        flat = flat.normalized();
        if (flat == Vector3{}) flat = n;
        push += flat * (depth / std::max(Vector3::Dot(flat, n), 0.1f));
      }
    });
    if (!any) break;
    transform()->SetPosition(transform()->position() + push);
  }
  return flags;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
  Vector3 start = transform()->position();
  // Small steps, so a fast move can't pass through a thin wall.
  float stepLength = std::max(0.05f, radius * 0.5f);
  // A radius of 0.5 gives steps of 0.25, so moving 1 unit takes 4. Zero motion still takes one
  // step, which refreshes the contacts. Beyond 32 steps the steps grow longer instead.
  int steps = std::clamp(static_cast<int>(std::ceil(motion.magnitude() / stepLength)), 1, 32);
  int flags = 0;
  for (int i = 0; i < steps; ++i) {
    transform()->SetPosition(transform()->position() + motion / static_cast<float>(steps));
    flags |= Resolve();
  }
  flags_ = static_cast<CollisionFlags>(flags);
  isGrounded_ = (flags & CollisionBelow) != 0;
  float dt = Time::deltaTime;
  // Measured from the distance really covered, so walking into a wall doesn't report the requested
  // speed.
  velocity_ = dt > 0.0f ? (transform()->position() - start) / dt : Vector3{};
  return flags_;
}

}  // namespace engine
