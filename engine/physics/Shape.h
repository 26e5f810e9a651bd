#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Bounds {
  Vector3 min;
  Vector3 max;

  bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
};

// A collider's volume in world space: an oriented box, a sphere or a capsule (a segment
// swept by a radius). The physics world works only with these.
struct Shape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Sphere;
  Vector3 center;
  Quaternion rotation;  // boxes
  Vector3 halfExtents;  // boxes
  float radius = 0.0f;  // spheres and capsules
  Vector3 a, b;         // capsule segment ends

  Bounds bounds() const;

  static bool Overlap(const Shape& s, const Shape& t);
  // The nearest entry of the ray within maxDistance; a ray that starts inside doesn't hit.
  bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;
  // How far a capsule must move, and along which direction, to stop overlapping this shape.
  bool CapsulePenetration(Vector3 a, Vector3 b, float radius, Vector3& normal, float& depth) const;

  // The point of this shape nearest to p (p itself when inside).
  Vector3 ClosestPoint(Vector3 p) const;
};

}  // namespace engine
