/*
 * Adds switchable modes to the base joystick. In fixed mode the background stays visible at its
 * scene position; otherwise it appears where the press lands and hides on release, and in dynamic
 * mode it is also pulled along during a drag. Presses that went to world UI are dropped before
 * they can move anything.
 */
#include "game/framework/VariableJoystick.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(VariableJoystick);

void VariableJoystick::Fields(engine::FieldVisitor& v) {
  Joystick::Fields(v);
  v.Field("moveThreshold", moveThreshold_);
  v.Field("joystickType", joystickType_);
}

void VariableJoystick::SetMoveThreshold(float value) {
  moveThreshold_ = std::fabs(value);
}

void VariableJoystick::Start() {
  Joystick::Start();
  // The scene position has to be captured before SetMode, which in fixed mode writes
  // fixedPosition_ back to the background.
  if (engine::RectTransform* bg = background.get()) fixedPosition_ = bg->anchoredPosition();
  SetMode(joystickType_);
}

void VariableJoystick::SetMode(JoystickType type) {
  joystickType_ = type;
  if (type == JoystickType::Fixed) {
    // An earlier press in another mode may have moved the background, so it is put back.
    if (engine::RectTransform* bg = background.get()) bg->SetAnchoredPosition(fixedPosition_);
    ShowBackground(true);
  } else {
    ShowBackground(false);
  }
}

void VariableJoystick::OnPointerDown(engine::PointerEventData& eventData) {
  Joystick::OnPointerDown(eventData);
  if (pressedOnWorldUI()) return;
  if (joystickType_ != JoystickType::Fixed) {
    if (engine::RectTransform* bg = background.get())
      bg->SetAnchoredPosition(ScreenToAnchoredPosition(eventData.position));
    ShowBackground(true);
  }
  // Handling the press as a drag gives input at once, without waiting for the finger to move; the
  // background must already be in place.
  OnDrag(eventData);
}

void VariableJoystick::OnDrag(engine::PointerEventData& eventData) {
  if (pressedOnWorldUI()) return;
  Joystick::OnDrag(eventData);
}

void VariableJoystick::OnPointerUp(engine::PointerEventData& eventData) {
  if (joystickType_ != JoystickType::Fixed) ShowBackground(false);
  Joystick::OnPointerUp(eventData);
}

void VariableJoystick::ProcessInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                                    const engine::Camera* cam) {
  if (joystickType_ == JoystickType::Dynamic) PullBackground(magnitude, normalised, radius, moveThreshold_);
  Joystick::ProcessInput(magnitude, normalised, radius, cam);
}
