/*
 * Registers the sphere collider, exposes its radius as a data field and builds its world-space
 * sphere from the object's transform.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("radius", radius, {0, 10000});
}

Shape SphereCollider::worldShape() const {
  const Transform& t = *transform();
  Vector3 s = t.lossyScale();
  Shape sh;
  sh.kind = Shape::Kind::Sphere;
  sh.center = t.TransformPoint(center);
  // The largest axis decides, signs dropped: radius 0.5 at scale (1, -3, 2) gives 1.5.
  sh.radius = std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return sh;
}

}  // namespace engine
