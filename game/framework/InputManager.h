#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

// The pointer input surface: turns presses, drags and releases on its rectangle into start,
// every-frame and stop events and four swipe directions, each to its own listeners and then
// to the event bus. A release that is not a swipe is a tap for the world-space controls
// under the pointer. The object needs a graphic that takes raycasts.
class InputManager : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
 public:
  using Listener = engine::Delegate<>;

  engine::LayerMask worldUILayer;
  // Screen units; a summed drag exactly this long is a swipe.
  float swipeThreshold = 1.0f;
  // Seconds of game time after the press in which a release may still be a swipe.
  float swipeTime = 1.0f;

  void Fields(engine::FieldVisitor& v) override;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  void RaiseStartInput();
  void RaiseInput();
  void RaiseStopInput();
  void RaiseSwipeRight();
  void RaiseSwipeLeft();
  void RaiseSwipeUp();
  void RaiseSwipeDown();

  bool TrySwipe();
  bool RaycastWorldUI(const engine::PointerEventData& eventData);

  void AddStartInputListener(const Listener& l) { onStartInput_.Add(l); }
  void RemoveStartInputListener(const Listener& l) { onStartInput_.Remove(l); }
  void AddInputListener(const Listener& l) { onInput_.Add(l); }
  void RemoveInputListener(const Listener& l) { onInput_.Remove(l); }
  void AddStopInputListener(const Listener& l) { onStopInput_.Add(l); }
  void RemoveStopInputListener(const Listener& l) { onStopInput_.Remove(l); }
  void AddSwipeRightListener(const Listener& l) { onSwipeRight_.Add(l); }
  void RemoveSwipeRightListener(const Listener& l) { onSwipeRight_.Remove(l); }
  void AddSwipeLeftListener(const Listener& l) { onSwipeLeft_.Add(l); }
  void RemoveSwipeLeftListener(const Listener& l) { onSwipeLeft_.Remove(l); }
  void AddSwipeUpListener(const Listener& l) { onSwipeUp_.Add(l); }
  void RemoveSwipeUpListener(const Listener& l) { onSwipeUp_.Remove(l); }
  void AddSwipeDownListener(const Listener& l) { onSwipeDown_.Add(l); }
  void RemoveSwipeDownListener(const Listener& l) { onSwipeDown_.Remove(l); }

  engine::Vector2 currentPosition() const { return currentPosition_; }
  engine::Vector2 pressPosition() const { return pressPosition_; }
  engine::Vector2 releasePosition() const { return releasePosition_; }
  engine::Vector2 dragSum() const { return dragSum_; }
  engine::Vector2 lastDelta() const { return lastDelta_; }
  bool isPressed() const { return isPressed_; }
  bool swipeWindowOpen() const { return swipeWindowOpen_; }

 private:
  void Raise(const engine::Event<>& listeners, const char* eventName);
  engine::Routine InputRoutine();
  engine::Routine SwipeWindowRoutine();

  engine::Vector2 pressPosition_;
  engine::Vector2 releasePosition_;
  engine::Vector2 currentPosition_;
  engine::Vector2 dragSum_;
  engine::Vector2 lastDelta_;
  engine::Event<> onStartInput_, onStopInput_, onInput_;
  engine::Event<> onSwipeRight_, onSwipeLeft_, onSwipeUp_, onSwipeDown_;
  bool isPressed_ = false;
  engine::RoutineHandle inputRoutine_;
  engine::RoutineHandle swipeWindowRoutine_;
  bool swipeWindowOpen_ = false;
};
