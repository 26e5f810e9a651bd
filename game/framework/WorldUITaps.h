#pragma once

#include "engine/core/Vector2.h"
#include "engine/physics/LayerMask.h"

// Delivers a tap to every world-space tap receiver under a screen point whose object lies on
// one of the mask's layers, in the event system's hit order. Both input surfaces tap the same
// way, so a button in the world behaves alike under the joystick and the swipe surface.
struct WorldUITaps {
  // Whether at least one receiver was tapped.
  static bool Deliver(engine::Vector2 screenPoint, engine::LayerMask mask);
};
