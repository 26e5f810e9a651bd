#include "game/framework/DynamicJoystick.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(DynamicJoystick);

void DynamicJoystick::Fields(engine::FieldVisitor& v) {
  Joystick::Fields(v);
  v.Field("moveThreshold", moveThreshold_);
}

void DynamicJoystick::SetMoveThreshold(float value) {
  moveThreshold_ = std::fabs(value);
}

void DynamicJoystick::Start() {
  SetMoveThreshold(moveThreshold_);
  Joystick::Start();
  ShowBackground(false);
}

void DynamicJoystick::OnPointerDown(engine::PointerEventData& eventData) {
  Joystick::OnPointerDown(eventData);
  if (pressedOnWorldUI()) return;
  if (engine::RectTransform* bg = background.get())
    bg->SetAnchoredPosition(ScreenToAnchoredPosition(eventData.position));
  ShowBackground(true);
  OnDrag(eventData);
}

void DynamicJoystick::OnPointerUp(engine::PointerEventData& eventData) {
  ShowBackground(false);
  Joystick::OnPointerUp(eventData);
}

void DynamicJoystick::ProcessInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                                   const engine::Camera* cam) {
  if (magnitude > moveThreshold_) {
    if (engine::RectTransform* bg = background.get()) {
      float pull = magnitude - moveThreshold_;
      bg->SetAnchoredPosition(bg->anchoredPosition() + engine::Vector2{normalised.x * pull * radius.x,
                                                                       normalised.y * pull * radius.y});
    }
  }
  Joystick::ProcessInput(magnitude, normalised, radius, cam);
}
