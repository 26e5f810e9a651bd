/*
 * Describes the bake settings as fields and hands the surface to the navigation world, which bakes
 * from them, either at start or on request. The settings are read only during a bake, so later
 * changes need another BuildNavMesh.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshSurface);

void NavMeshSurface::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("agentRadius", agentRadius, {0, 50});
  v.Field("agentHeight", agentHeight, {0.01, 100});
  v.Field("agentMaxClimb", agentMaxClimb, {0, 100});
  v.Field("agentMaxSlope", agentMaxSlope, {0, 90});
  v.Field("cellSize", cellSize, {0.01, 10});
  v.Field("cellHeight", cellHeight, {0.01, 10});
  v.Field("tileSize", tileSize, {8, 240});
  v.Field("layerMask", layerMask);
  v.Field("bakeOnStart", bakeOnStart);
}

void NavMeshSurface::Start() {
  if (bakeOnStart) BuildNavMesh();
}

bool NavMeshSurface::BuildNavMesh() {
  Engine* e = Engine::Current();
  // False also without a current engine; a failed bake leaves the previous mesh in use.
  return e && e->System<NavigationWorld>().Bake(*this);
}

}  // namespace engine
