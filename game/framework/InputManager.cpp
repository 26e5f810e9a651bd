/*
 * Turns pointer callbacks into input and swipe events. A press starts two coroutines: one raises
 * onInput each frame while the press lasts, the other times the swipe window. Drag deltas add up
 * in dragSum_, and a release raises the stop event, then tries a swipe and otherwise offers the
 * point to world-space controls.
 */
#include "game/framework/InputManager.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/CallbackSystem.h"
#include "game/framework/InputEventBus.h"
#include "game/framework/WorldUITaps.h"

ENGINE_REGISTER_COMPONENT(InputManager);

void InputManager::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("worldUILayer", worldUILayer);
  v.Field("swipeThreshold", swipeThreshold);
  v.Field("swipeTime", swipeTime);
}

void InputManager::OnPointerDown(engine::PointerEventData& eventData) {
  isPressed_ = true;
  pressPosition_ = eventData.position;
  // Going through OnDrag sets the current position before the start listeners can read it.
  OnDrag(eventData);
  RaiseStartInput();
  // Routines of the previous press may still be waiting. Left running, the old input loop would
  // raise onInput twice a frame and the old timer would close the new window early: with swipeTime
  // 1, a second press at 0.3 s would get only 0.7 s.
  if (inputRoutine_) StopCoroutine(inputRoutine_);
  inputRoutine_ = StartCoroutine(InputRoutine());
  if (swipeWindowRoutine_) StopCoroutine(swipeWindowRoutine_);
  swipeWindowRoutine_ = StartCoroutine(SwipeWindowRoutine());
}

void InputManager::OnDrag(engine::PointerEventData& eventData) {
  currentPosition_ = eventData.position;
  lastDelta_ = eventData.delta;
  dragSum_ += eventData.delta;
}

void InputManager::OnPointerUp(engine::PointerEventData& eventData) {
  isPressed_ = false;
  releasePosition_ = eventData.position;
  RaiseStopInput();
  // The swipe test reads dragSum_, so the clearing below has to come after it.
  if (!TrySwipe()) RaycastWorldUI(eventData);
  currentPosition_ = {};
  dragSum_ = {};
  lastDelta_ = {};
}

engine::Routine InputManager::InputRoutine() {
  while (isPressed_) {
    RaiseInput();
    co_await engine::NextFrame{};
  }
}

engine::Routine InputManager::SwipeWindowRoutine() {
  swipeWindowOpen_ = true;
  float timer = 0.0f;
  while (timer < swipeTime) {
    timer += engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  swipeWindowOpen_ = false;
}

bool InputManager::TrySwipe() {
  if (!swipeWindowOpen_) return false;
  // For a threshold of 5, a sum of (3, -4) has length 5 and passes; 3 is not above 4, so the
  // vertical axis is chosen and the negative y gives a down swipe. Equal sizes also count as
  // vertical.
  if (swipeThreshold > dragSum_.magnitude()) return false;
  if (std::fabs(dragSum_.x) > std::fabs(dragSum_.y)) {
    if (dragSum_.x > 0.0f)
      RaiseSwipeRight();
    else
      RaiseSwipeLeft();
  } else {
    if (dragSum_.y > 0.0f)
      RaiseSwipeUp();
    else
      RaiseSwipeDown();
  }
  return true;
}

bool InputManager::RaycastWorldUI(const engine::PointerEventData& eventData) {
  return WorldUITaps::Deliver(eventData.position, worldUILayer);
}

void InputManager::Raise(const engine::Event<>& listeners, const char* eventName) {
  listeners.Invoke();
  if (CallbackSystem* bus = InputEventBus::Get()) bus->Raise(eventName);
}

void InputManager::RaiseStartInput() {
  Raise(onStartInput_, "onStartInput");
}
void InputManager::RaiseInput() {
  Raise(onInput_, "onInput");
}
void InputManager::RaiseStopInput() {
  Raise(onStopInput_, "onStopInput");
}
void InputManager::RaiseSwipeRight() {
  Raise(onSwipeRight_, "onSwipeRight");
}
void InputManager::RaiseSwipeLeft() {
  Raise(onSwipeLeft_, "onSwipeLeft");
}
void InputManager::RaiseSwipeUp() {
  Raise(onSwipeUp_, "onSwipeUp");
}
void InputManager::RaiseSwipeDown() {
  Raise(onSwipeDown_, "onSwipeDown");
}
