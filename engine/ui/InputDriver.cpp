/*
 * Turns finger-like actions and recorded events into calls on the current event system, all under
 * one pointer id. The driver remembers only the last position; whether the pointer is down is
 * asked of the event system. Without an event system the position is still stored, but no event is
 * sent.
 */
#include "engine/ui/InputDriver.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/InputRecording.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void InputDriver::Press(Vector2 p) {
  position_ = p;
  if (EventSystem* es = EventSystem::current()) es->PointerDown(pointerId_, p);
}

void InputDriver::Move(Vector2 p) {
  position_ = p;
  if (EventSystem* es = EventSystem::current()) es->PointerMove(pointerId_, p);
}

void InputDriver::Release() {
  Release(position_);
}

void InputDriver::Release(Vector2 p) {
  position_ = p;
  if (EventSystem* es = EventSystem::current()) es->PointerUp(pointerId_, p);
}

void InputDriver::Tap(Vector2 p) {
  Press(p);
  Release(p);
}

void InputDriver::Drag(Vector2 from, Vector2 to, int steps) {
  // At least one step keeps the division below valid and makes the last move land on `to` before
  // the release. From 0 to 100 in 5 steps the moves go to 20, 40, 60, 80 and 100.
  steps = std::max(steps, 1);
  Press(from);
  for (int i = 1; i <= steps; ++i)
    Move(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  Release(to);
}

bool InputDriver::pressed() const {
  EventSystem* es = EventSystem::current();
  return es && es->IsPointerDown(pointerId_);
}

void InputDriver::Play(const PointerEvent& e) {
  switch (e.action) {
    case PointerAction::Down:
      Press(e.position);
      break;
    case PointerAction::Move:
      Move(e.position);
      break;
    case PointerAction::Up:
      Release(e.position);
      break;
  }
}

bool InputDriver::ScreenCenterOf(const GameObject* element, Vector2& screenPoint) {
  auto* rt = element ? dynamic_cast<RectTransform*>(element->transform()) : nullptr;
  if (!rt) return false;
  Canvas* canvas = nullptr;
  // Keeps the last canvas found, the outermost, whose camera maps the corners to the screen.
  for (Transform* t = rt; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) canvas = c;
  if (!canvas) return false;
  // Layout may still have to move the element, so it is brought up to date before the corners are
  // read.
  Canvas::ForceUpdateCanvases();
  auto corners = rt->GetWorldCorners();
  // Corners 0 and 2 are opposite, so their midpoint is the centre even when the element is
  // rotated.
  Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  screenPoint = RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), centre);
  return true;
}

bool InputDriver::TapButton(std::string_view name) {
  GameObject* go = GameObject::Find(name);
  if (!go || !go->GetComponent<Button>()) return false;
  Vector2 p;
  if (!ScreenCenterOf(go, p)) return false;
  EventSystem* es = EventSystem::current();
  if (!es) return false;
  // The last clicked object alone proves nothing, as it may stem from an earlier tap on the same
  // button; the serial must change as well. If something else takes the tap, the result is false
  // although the tap was sent.
  int before = es->clickSerial();
  Tap(p);
  return es->clickSerial() != before && es->lastClicked() == go;
}

}  // namespace engine
