#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Bakes the navigation mesh of its scene: the solid colliders of the scene (on the layers of
// `layerMask`, not on moving bodies) are the geometry; their up-facing surfaces are walkable
// floor unless a NavMeshModifier says otherwise, and everything standing on the floor is an
// obstacle. Bakes when it starts (after every object of a loaded scene has woken), or on
// demand with BuildNavMesh. One mesh per engine: a new bake replaces the last one.
class NavMeshSurface : public Behaviour {
 public:
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;
  float cellSize = 0.2f;
  float cellHeight = 0.1f;
  int tileSize = 32;  // cells along a tile's side
  int layerMask = ~0;
  bool bakeOnStart = true;

  void Fields(FieldVisitor& v) override;
  void Start() override;

  // Bakes now. False (with an error logged) when there is nothing walkable.
  bool BuildNavMesh();
};

}  // namespace engine
