#pragma once

#include "game/framework/FloatingJoystick.h"

// A floating joystick whose base follows a finger that pulls it beyond `moveThreshold` (a
// fraction of the background's radius), so the stick never runs out under a long drag.
class DynamicJoystick : public FloatingJoystick {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  float moveThreshold() const { return moveThreshold_; }
  void SetMoveThreshold(float value);

 protected:
  void ProcessInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                    const engine::Camera* cam) override;

 private:
  float moveThreshold_ = 1.0f;
};
