/*
 * Registers the rigid body component, which adds no fields of its own.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Fields(FieldVisitor& v) {
  Component::Fields(v);
}

}  // namespace engine
