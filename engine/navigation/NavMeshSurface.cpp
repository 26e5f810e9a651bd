#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshSurface);

void NavMeshSurface::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("agentRadius", agentRadius);
  v.Field("agentHeight", agentHeight);
  v.Field("agentMaxClimb", agentMaxClimb);
  v.Field("agentMaxSlope", agentMaxSlope);
  v.Field("cellSize", cellSize);
  v.Field("cellHeight", cellHeight);
  v.Field("tileSize", tileSize);
  v.Field("layerMask", layerMask);
  v.Field("bakeOnStart", bakeOnStart);
}

void NavMeshSurface::Start() {
  if (bakeOnStart) BuildNavMesh();
}

bool NavMeshSurface::BuildNavMesh() {
  Engine* e = Engine::Current();
  return e && e->System<NavigationWorld>().Bake(*this);
}

}  // namespace engine
