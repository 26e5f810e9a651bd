#pragma once

#include "engine/core/Component.h"

namespace engine {

// Changes how the colliders of its object and its children are baked: left out entirely, or
// kept as obstacles whose tops are not walkable (a counter top must not become an island).
class NavMeshModifier : public Component {
 public:
  bool ignoreFromBuild = false;
  bool walkable = true;

  void Fields(FieldVisitor& v) override;
};

}  // namespace engine
