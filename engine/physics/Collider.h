#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"

namespace engine {

class PhysicsBody;

// A volume attached to a game object, solid or a trigger. Enabled colliders of active
// objects take part in triggers and raycasts; disabling one ends its trigger contacts.
class Collider : public Behaviour {
 public:
  bool isTrigger = false;
  Vector3 center;  // in the object's local space

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // The volume in world space, following the transform's position, rotation and scale.
  virtual Shape worldShape() const = 0;
  // Besides the transform's pose and `center`, the fields the world shape is made from (up to
  // four), so the physics world can tell when a shape it made before still holds. False where
  // a collider type can't say; its shape is then made afresh every time.
  virtual bool ShapeFields(float (&fields)[4]) const {
    (void)fields;
    return false;
  }
  Bounds bounds() const { return worldShape().bounds(); }
  // The moving body this collider belongs to (on its object or a parent), or null.
  PhysicsBody* attachedBody() const;
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
  Vector3 ClosestPoint(Vector3 position) const { return worldShape().ClosestPoint(position); }

 private:
  friend class PhysicsWorld;
  bool inWorld_ = false;
  mutable PhysicsBody* body_ = nullptr;
  mutable std::uint64_t bodyVersion_ = ~std::uint64_t{0};
};

}  // namespace engine
