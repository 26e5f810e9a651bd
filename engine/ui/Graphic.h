#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Base of everything a canvas draws. Its object needs a RectTransform.
class Graphic : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  // The tint a selectable lays over the colour for its state (white when none); kept apart
  // from the colour so game code that sets the colour does not fight the button.
  Color tintColor() const { return tint_; }
  void SetTintColor(Color c) { tint_ = c; }

  RectTransform* rectTransform() const;
  // The root canvas this graphic is drawn in; null when none is above it or a canvas on the
  // way up is disabled.
  Canvas* canvas() const;
  // Whether it is drawn: active, enabled and inside an enabled canvas.
  bool IsDrawn() const;
  // The colour as drawn: colour times tint, alpha times the combined canvas-group alpha.
  Color drawColor() const;
  // Corners in world space (bottom left, top left, top right, bottom right); for an overlay
  // canvas these are screen pixels.
  std::array<Vector3, 4> worldCorners() const;
  // The same corners as screen points, through the canvas's camera.
  std::array<Vector2, 4> screenCorners() const;
  // Bounds of the screen corners.
  Rect screenRect() const;
  // The screen rectangle the graphic is clipped to by RectMask2D parents; false when none.
  bool ClipRect(Rect& clip) const;
  // The two steps of that, for a painter that walks the tree itself: the screen rectangle of
  // a mask's element, and `clip` narrowed to it (started with it while `any` is false), taken
  // from the nearest mask outwards.
  static Rect MaskRect(const RectTransform& mask, const Camera* eventCamera);
  static void ClipTo(Rect& clip, bool& any, const Rect& mask);

  // Whether the screen point hits this graphic: drawn, a raycast target, not under a canvas
  // group that lets raycasts through, inside every RectMask2D above it and inside its
  // rectangle. `distance` is along the ray from the event camera.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera, float* distance = nullptr) const;

 protected:
  Color color_ = Color::white();
  bool raycastTarget_ = true;

 private:
  Color tint_ = Color::white();
};

}  // namespace engine
