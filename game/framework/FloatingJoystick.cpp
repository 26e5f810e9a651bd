/*
 * Wraps the base joystick's pointer handling so that the background is visible just during a press
 * that drives the stick.
 */
#include "game/framework/FloatingJoystick.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(FloatingJoystick);

void FloatingJoystick::Start() {
  Joystick::Start();
  ShowBackground(false);
}

void FloatingJoystick::OnPointerDown(engine::PointerEventData& eventData) {
  Joystick::OnPointerDown(eventData);
  // The press was meant for a button in the world: no stick for it.
  if (pressedOnWorldUI()) return;
  // The background is placed before OnDrag handles the press, so the drag step works with the new
  // base position.
  if (engine::RectTransform* bg = background.get())
    bg->SetAnchoredPosition(ScreenToAnchoredPosition(eventData.position));
  ShowBackground(true);
  OnDrag(eventData);
}

void FloatingJoystick::OnDrag(engine::PointerEventData& eventData) {
  if (pressedOnWorldUI()) return;
  Joystick::OnDrag(eventData);
}

void FloatingJoystick::OnPointerUp(engine::PointerEventData& eventData) {
  // There is no pressedOnWorldUI test here, so the base class also gets the release of a press
  // that showed no stick.
  ShowBackground(false);
  Joystick::OnPointerUp(eventData);
}
