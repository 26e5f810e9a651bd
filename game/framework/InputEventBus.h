#pragma once

class CallbackSystem;

// Where the input surfaces raise their events: the framework's bus, or one a test puts in.
// Null when there is neither (a surface in a scene without the framework raises only to its
// own listeners).
class InputEventBus {
 public:
  static CallbackSystem* Get();
  static void Override(CallbackSystem* bus);
};
