/*
 * Extends the floating joystick with a base that trails the finger, by pulling the background
 * before the inherited input step runs.
 */
#include "game/framework/DynamicJoystick.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(DynamicJoystick);

void DynamicJoystick::Fields(engine::FieldVisitor& v) {
  FloatingJoystick::Fields(v);
  v.Field("moveThreshold", moveThreshold_);
}

void DynamicJoystick::SetMoveThreshold(float value) {
  // Keeps the threshold from being negative: -1.5 becomes 1.5.
  moveThreshold_ = std::fabs(value);
}

void DynamicJoystick::Start() {
  // Scene data reaches the member without passing the setter, so the loaded value is put through
  // it here.
  SetMoveThreshold(moveThreshold_);
  FloatingJoystick::Start();
}

void DynamicJoystick::ProcessInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                                   const engine::Camera* cam) {
  PullBackground(magnitude, normalised, radius, moveThreshold_);
  FloatingJoystick::ProcessInput(magnitude, normalised, radius, cam);
}
