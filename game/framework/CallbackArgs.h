#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// The argument object of a named event. No raiser fills Value today; it is there for events
// that need to carry an object.
class CallbackArgs {
 public:
  virtual ~CallbackArgs() = default;
  engine::Ref<engine::Object> Value;
};
