#pragma once

#include <limits>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Queries against the colliders of the current engine.
struct Physics {
  static constexpr int IgnoreRaycastLayer = 2;
  static constexpr int AllLayers = ~0;
  static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // Whether queries see trigger colliders (world-space tap targets are often triggers).
  static inline bool queriesHitTriggers = true;

  // The nearest collider of `layerMask` along the ray within maxDistance.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers);
  static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
  // Every collider of `layerMask` along the ray within maxDistance, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                            int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
