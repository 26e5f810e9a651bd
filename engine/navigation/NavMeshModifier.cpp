/*
 * Exposes the modifier's two bake switches, exclusion and walkability, as named fields next to
 * those of its base.
 */
#include "engine/navigation/NavMeshModifier.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshModifier);

void NavMeshModifier::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v.Field("ignoreFromBuild", ignoreFromBuild);
  v.Field("walkable", walkable);
}

}  // namespace engine
