/*
 * Forwards static ray queries to the physics world of the current engine. Both Raycast forms end
 * in RaycastAll, which finds nothing when there is no engine or no world.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
StaticReset reset([] { Physics::queriesHitTriggers = true; });
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  // The hits come sorted by distance, so the front one is the nearest; with none, the caller's hit
  // keeps its old contents.
  auto hits = RaycastAll(ray, maxDistance, layerMask);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  Engine* e = Engine::Current();
  if (!e) return {};
  auto* w = e->FindSystem<PhysicsWorld>();
  if (!w) return {};
  return w->RaycastAll(ray, maxDistance, layerMask, queriesHitTriggers);
}

}  // namespace engine
