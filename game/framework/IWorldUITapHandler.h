#pragma once

// A control drawn in the world (a reward button over a zone) that can be tapped through the
// screen's input surfaces: the joystick taps it at the press, the pointer input at a release
// that was not a swipe.
class IWorldUITapHandler {
 public:
  virtual ~IWorldUITapHandler() = default;
  virtual void OnWorldUITap() = 0;
};
