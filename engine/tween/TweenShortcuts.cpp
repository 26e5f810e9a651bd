/*
 * Builds tweens from two closures, one that reads the animated value and one that writes each new
 * value back. The closures hold a raw pointer to the object, so the same pointer is also handed
 * over as the tween's target, which ties the tween's life to it.
 */
#include "engine/tween/TweenShortcuts.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween TweenShortcuts::Fade(CanvasGroup* group, float endAlpha, float duration) {
  return Tween::Fade(
      group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha, duration);
}

Tween TweenShortcuts::Fade(Graphic* graphic, float endAlpha, float duration) {
  return Tween::Fade(
      graphic, [graphic] { return graphic->color().a; },
      [graphic](float a) {
        // The colour is read afresh at each step and only its alpha replaced, so red, green and
        // blue changes made meanwhile, say by ColorTo, survive.
        Color c = graphic->color();
        c.a = a;
        graphic->SetColor(c);
      },
      endAlpha, duration);
}

Tween TweenShortcuts::ColorTo(Graphic* graphic, Color end, float duration) {
  return Tween::To([graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); }, end,
                   duration, graphic);
}

Tween TweenShortcuts::FieldOfView(VirtualCamera* camera, float end, float duration) {
  // Written through the setter, unlike the plain Camera overload, which assigns the field
  // directly.
  return Tween::To([camera] { return camera->fieldOfView; }, [camera](float f) { camera->SetFieldOfView(f); }, end,
                   duration, camera);
}

Tween TweenShortcuts::FieldOfView(Camera* camera, float end, float duration) {
  return Tween::To([camera] { return camera->fieldOfView; }, [camera](float f) { camera->fieldOfView = f; }, end,
                   duration, camera);
}

Tween TweenShortcuts::AnchorPos(RectTransform* rect, Vector2 end, float duration) {
  return Tween::To([rect] { return rect->anchoredPosition(); }, [rect](Vector2 p) { rect->SetAnchoredPosition(p); },
                   end, duration, rect);
}

}  // namespace engine
