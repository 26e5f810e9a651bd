/*
 * Builds a world capsule, a segment with a radius, from a local radius, height and axis. The
 * builder is static and takes plain values, so it needs no collider instance.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("radius", radius, {0, 10000});
  v.Field("height", height, {0, 10000});
  v.Field("direction", direction);
}

Shape CapsuleCollider::worldShape() const {
  return MakeWorldCapsule(*transform(), center, radius, height, direction);
}

Shape CapsuleCollider::MakeWorldCapsule(const Transform& t, Vector3 center, float radius, float height,
                                        int direction) {
  Vector3 s = t.lossyScale();
  float sc[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  // A direction outside 0-2 falls back to y.
  int axis = direction < 0 || direction > 2 ? 1 : direction;
  float along = sc[axis];
  // The section stays circular, so the larger of the two cross scales sets it.
  float across = std::max(sc[(axis + 1) % 3], sc[(axis + 2) % 3]);
  Shape sh;
  sh.kind = Shape::Kind::Capsule;
  sh.radius = std::fabs(radius) * across;
  // Height includes both caps: height 2 and radius 0.5 at scale 1 leave a half segment of 0.5. A
  // radius that uses up the height leaves 0, a sphere.
  float half = std::max(0.0f, std::fabs(height) * along * 0.5f - sh.radius);
  Vector3 dir = axis == 0 ? t.right() : axis == 1 ? t.up() : t.forward();
  sh.center = t.TransformPoint(center);
  sh.a = sh.center - dir * half;
  sh.b = sh.center + dir * half;
  return sh;
}

}  // namespace engine
