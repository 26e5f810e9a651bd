#pragma once

#include <string_view>

#include "engine/core/Vector2.h"

namespace engine {

class GameObject;
struct PointerEvent;

// Drives the event system like one finger: press, move and release at screen points. Tests
// use it directly; the window feeds it the mouse.
class InputDriver {
 public:
  explicit InputDriver(int pointerId = 0) : pointerId_(pointerId) {}

  void Press(Vector2 screenPoint);
  void Move(Vector2 screenPoint);
  // Releases where the pointer is, or at a point (moving there first).
  void Release();
  void Release(Vector2 screenPoint);
  // Press and release at one point.
  void Tap(Vector2 screenPoint);
  // One recorded pointer event, as the finger did it.
  void Play(const PointerEvent& e);
  // Press at `from`, move to `to` in `steps` equal moves, release at `to`.
  void Drag(Vector2 from, Vector2 to, int steps = 5);
  bool pressed() const;
  Vector2 position() const { return position_; }

  // Taps the centre of the first active object with this name that has a button. Returns
  // whether the click reached that button's object; false (and nothing tapped) when there is
  // no such button.
  bool TapButton(std::string_view name);
  // Where the centre of an element's rectangle is on the screen.
  static bool ScreenCenterOf(const GameObject* element, Vector2& screenPoint);

 private:
  int pointerId_;
  Vector2 position_;
};

}  // namespace engine
