/*
 * Adds a timed hold to the ordinary button. A press starts the clock, Update adds frame time to
 * it, and the release compares it with holdThreshold and checks where the finger lifted before
 * calling Press. Disabling the button drops a press in progress.
 */
#include "game/ui/ToyBuyButton.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

ENGINE_REGISTER_COMPONENT(ToyBuyButton);

void ToyBuyButton::Fields(engine::FieldVisitor& v) {
  Button::Fields(v);
  v.Field("holdThreshold", holdThreshold);
}

void ToyBuyButton::Update() {
  if (pressed) heldTime += engine::Time::deltaTime;
}

void ToyBuyButton::OnDisable() {
  Button::OnDisable();
  pressed = false;
  heldTime = 0.0f;
}

void ToyBuyButton::OnPointerDown(engine::PointerEventData& eventData) {
  Button::OnPointerDown(eventData);
  pressed = true;
}

void ToyBuyButton::OnPointerUp(engine::PointerEventData& eventData) {
  Button::OnPointerUp(eventData);
  // A long press that ends in a scroll of the toy list, or off the button, is not a purchase.
  const bool fire = pressed && heldTime > holdThreshold && ReleasedOverButton(eventData);
  // The press is cleared before Press runs, because a purchase handler can switch this button off
  // and re-enter OnDisable. With the default 0.3, a hold of 0.5 seconds fires and exactly 0.3 does
  // not.
  pressed = false;
  heldTime = 0.0f;
  if (fire) Press();
}

bool ToyBuyButton::ReleasedOverButton(const engine::PointerEventData& eventData) const {
  if (eventData.dragging || !eventData.eligibleForClick) return false;
  engine::GameObject* over = eventData.pointerCurrentRaycast.gameObject.get();
  return engine::EventSystem::GetEventHandler<engine::IPointerClickHandler>(over) == gameObject();
}
