#pragma once

#include <functional>

#include "engine/core/Routine.h"

// Builds a routine that calls an action after a wait in real time, unaffected by the game
// clock. The caller runs it on one of its own components, so it ends with that component.
class DelayedCall {
 public:
  engine::Routine InvokeAfterRealtime(std::function<void()> action, float seconds);
};
