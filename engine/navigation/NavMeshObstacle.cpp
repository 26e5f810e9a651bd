/*
 * Keeps an obstacle registered with the navigation world while it is enabled, whether or not it
 * carves. The world reads the fields during its update and does the cutting; leaving the world
 * takes any cut back out of the mesh.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshObstacle);

std::span<const EnumEntry> EnumInfo<NavMeshObstacleShape>::Entries() {
  // The numbers must match the enumerators of NavMeshObstacleShape.
  static const EnumEntry entries[] = {{"Capsule", 0}, {"Box", 1}};
  return entries;
}

NavMeshObstacle::~NavMeshObstacle() {
  if (world_) world_->RemoveObstacle(this);
}

void NavMeshObstacle::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("shape", shape);
  v.Field("center", center);
  v.Field("size", size, {0, 10000});
  v.Field("radius", radius, {0, 10000});
  v.Field("height", height, {0, 10000});
  v.Field("carving", carving);
  v.Field("carvingMoveThreshold", carvingMoveThreshold);
}

void NavMeshObstacle::OnEnable() {
  if (Engine* e = Engine::Current()) e->System<NavigationWorld>().AddObstacle(this);
}

void NavMeshObstacle::OnDisable() {
  if (world_) world_->RemoveObstacle(this);
  // Forgotten here, so the destructor does not remove it a second time.
  world_ = nullptr;
}

}  // namespace engine
