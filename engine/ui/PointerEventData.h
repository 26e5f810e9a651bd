#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

// The state of one pointer (a finger, or the mouse in the window) handed to every pointer
// handler. Positions are screen points; `delta` is the move since the previous event.
class PointerEventData {
 public:
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  RaycastResult pointerCurrentRaycast;  // the topmost hit under `position`
  RaycastResult pointerPressRaycast;    // the topmost hit at the press
  Ref<GameObject> pointerEnter;         // the topmost object under the pointer
  Ref<GameObject> pointerPress;         // the object that took the press (down or click handler)
  Ref<GameObject> rawPointerPress;      // the object hit at the press, handler or not
  Ref<GameObject> pointerDrag;          // the object that takes the drag
  Ref<GameObject> lastPress;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  bool used = false;
  int clickCount = 0;
  float clickTime = 0.0f;

  Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.get(); }
  Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.get(); }
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  void Use() { used = true; }
};

}  // namespace engine
