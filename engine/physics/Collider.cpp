/*
 * Enrols a collider in the current engine's physics world while it is enabled, and answers ray and
 * body lookups from its world shape and its place in the hierarchy.
 */
#include "engine/physics/Collider.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Transform* RaycastHit::transform() const {
  return collider ? collider->transform() : nullptr;
}

void Collider::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("isTrigger", isTrigger);
  v.Field("center", center);
}

void Collider::OnEnable() {
  if (Engine* e = Engine::Current()) e->System<PhysicsWorld>().Register(this);
}

// With no engine or no physics world there is nothing to leave.
void Collider::OnDisable() {
  if (Engine* e = Engine::Current())
    if (auto* w = e->FindSystem<PhysicsWorld>()) w->Unregister(this);
}

PhysicsBody* Collider::attachedBody() const {
  // Every trigger check asks; the answer only changes with the hierarchy.
  if (bodyVersion_ != GameObject::hierarchyVersion()) {
    // A null result is cached as well, so bodiless colliders don't search their parents again
    // until the hierarchy version changes.
    body_ = GetComponentInParent<PhysicsBody>();
    bodyVersion_ = GameObject::hierarchyVersion();
  }
  return body_;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  float d;
  Vector3 n;
  // On a miss the caller's hit is left untouched.
  if (!worldShape().Raycast(ray, maxDistance, d, n)) return false;
  hit.point = ray.GetPoint(d);
  hit.normal = n;
  hit.distance = d;
  hit.collider = const_cast<Collider*>(this);
  return true;
}

}  // namespace engine
