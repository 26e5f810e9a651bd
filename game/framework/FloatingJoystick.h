#pragma once

#include "game/framework/Joystick.h"

// A joystick whose base appears under the finger at each press and hides at the release.
class FloatingJoystick : public Joystick {
 public:
  void Start() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  // A press that went to a control in the world drives nothing until it is released: the
  // stick isn't shown, so it must not move or report input either.
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
};
