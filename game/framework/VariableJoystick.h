#pragma once

#include "game/framework/Joystick.h"
#include "game/framework/JoystickType.h"

// A joystick that is fixed, floating or dynamic by a setting, which can change at run time
// (a settings screen may let the player choose).
class VariableJoystick : public Joystick {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  // A press that went to a control in the world drives nothing until it is released: the
  // stick isn't shown, so it must not move or report input either.
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  void SetMode(JoystickType type);
  JoystickType joystickType() const { return joystickType_; }
  float moveThreshold() const { return moveThreshold_; }
  void SetMoveThreshold(float value);
  // Where the background stands in fixed mode: where the scene put it.
  engine::Vector2 fixedPosition() const { return fixedPosition_; }

 protected:
  void ProcessInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                    const engine::Camera* cam) override;

 private:
  float moveThreshold_ = 1.0f;
  JoystickType joystickType_ = JoystickType::Fixed;
  engine::Vector2 fixedPosition_;
};
