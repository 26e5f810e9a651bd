/*
 * Turns a box collider's local size and centre into an oriented world box, and lists the size
 * among the fields of the base collider.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("size", size, {0, 10000});
}

Shape BoxCollider::worldShape() const {
  const Transform& t = *transform();
  Vector3 s = t.lossyScale();
  Shape sh;
  sh.kind = Shape::Kind::Box;
  sh.center = t.TransformPoint(center);
  sh.rotation = t.rotation();
  // Halved, and absolute so a mirrored scale can't invert the box: size 2 at scale -3 gives 3.
  sh.halfExtents = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f,
                    std::fabs(size.z * s.z) * 0.5f};
  return sh;
}

}  // namespace engine
