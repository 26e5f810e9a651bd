#pragma once

#include "engine/core/Behaviour.h"

// A composition root: creates one subsystem's plain objects and wires them. RootOrder runs
// ComposeRoot and then enables the root, so a root placed disabled starts its own frame work
// only once it has been composed.
class CompositeRoot : public engine::Behaviour {
 public:
  virtual void ComposeRoot() = 0;
};
