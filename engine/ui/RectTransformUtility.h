#pragma once

#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points (pixels from the bottom left) and rectangles. The camera
// is the one the rectangle's canvas is seen through; none for an overlay canvas, whose world
// space is the screen.
struct RectTransformUtility {
  // The ray a screen point casts: through the camera, or straight into the screen (+Z).
  static Ray ScreenPointToRay(const Camera* cam, Vector2 screenPoint);
  static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
  // Where the screen point's ray meets the rectangle's plane; false when it runs parallel to
  // the plane or meets it behind the camera. `distance` is along the ray.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* cam, Vector3& world,
                                                 float* distance = nullptr);
  // The same point in the rectangle's local space (the pivot at the origin).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* cam, Vector2& local);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* cam);
};

}  // namespace engine
