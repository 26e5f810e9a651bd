#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class CanvasGroup;
class Graphic;
class RectTransform;
class VirtualCamera;

// Tweens of the UI and camera values the game animates; each belongs to the object it
// animates, so killing that object's tweens or destroying it stops them.
class TweenShortcuts {
 public:
  static Tween Fade(CanvasGroup* group, float endAlpha, float duration);
  static Tween Fade(Graphic* graphic, float endAlpha, float duration);
  static Tween ColorTo(Graphic* graphic, Color end, float duration);
  static Tween FieldOfView(VirtualCamera* camera, float end, float duration);
  static Tween FieldOfView(Camera* camera, float end, float duration);
  static Tween AnchorPos(RectTransform* rect, Vector2 end, float duration);
};

}  // namespace engine
