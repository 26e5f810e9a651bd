/*
 * Works out where a graphic lands on the screen, what clips it, in which colour it is drawn and
 * whether a pointer hits it. Nothing is cached here: the root canvas, the masks and the group
 * alpha are looked up through the parents on each call, so a change in the tree counts at once.
 * World corners pass through the root canvas's event camera to become screen points, which are
 * then reduced to upright bounds. A raycast refuses on flags and groups first, then on masks, and
 * tests the rectangle itself last.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/ComponentCast.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// The box stays upright, so a turned rectangle gets bounds larger than itself: a 100 by 100 square
// turned by 45 degrees yields about 141 by 141.
Rect Bounds(const std::array<Vector2, 4>& p) {
  Vector2 mn = p[0], mx = p[0];
  for (const Vector2& q : p) {
    mn = {std::min(mn.x, q.x), std::min(mn.y, q.y)};
    mx = {std::max(mx.x, q.x), std::max(mx.y, q.y)};
  }
  return Rect::MinMax(mn, mx);
}

std::array<Vector2, 4> ToScreen(const std::array<Vector3, 4>& w, const Camera* cam) {
  std::array<Vector2, 4> out;
  for (std::size_t i = 0; i < 4; ++i) out[i] = RectTransformUtility::WorldToScreenPoint(cam, w[i]);
  return out;
}

// Starts at the parent, so a mask on the graphic's own object does not clip that graphic. Masks
// come nearest first.
template <class F>
void ForEachMask(const Transform* t, F&& f) {
  for (const Transform* p = t->parent(); p; p = p->parent())
    if (auto* m = p->gameObject()->GetComponent<RectMask2D>(); m && m->enabled())
      if (auto* rt = dynamic_cast<const RectTransform*>(p)) f(rt);
}
}  // namespace

void Graphic::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("color", color_);
  v.Field("raycastTarget", raycastTarget_);
}

RectTransform* Graphic::rectTransform() const {
  return ComponentCast<RectTransform>(transform());
}

Canvas* Graphic::canvas() const {
  Canvas* found = nullptr;
  for (Transform* t = transform(); t; t = t->parent()) {
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) {
      if (!c->enabled()) return nullptr;
      // Overwritten at each canvas on the way up, so the outermost one wins over nested ones.
      found = c;
    }
  }
  return found;
}

bool Graphic::IsDrawn() const {
  if (!isActiveAndEnabled() || !rectTransform()) return false;
  Canvas* c = canvas();
  return c && c->isActiveAndEnabled();
}

Color Graphic::drawColor() const {
  Color c = color_ * tint_;
  c.a *= CanvasGroup::GroupAlpha(transform());
  return c;
}

std::array<Vector3, 4> Graphic::worldCorners() const {
  RectTransform* rt = rectTransform();
  if (!rt) return {};
  return rt->GetWorldCorners();
}

std::array<Vector2, 4> Graphic::screenCorners() const {
  Canvas* c = canvas();
  return ToScreen(worldCorners(), c ? c->eventCamera() : nullptr);
}

Rect Graphic::screenRect() const {
  return Bounds(screenCorners());
}

// Without a mask `clip` is left as it was passed in, so look at the result before using it.
bool Graphic::ClipRect(Rect& clip) const {
  Canvas* c = canvas();
  const Camera* cam = c ? c->eventCamera() : nullptr;
  bool any = false;
  ForEachMask(transform(), [&](const RectTransform* m) { ClipTo(clip, any, MaskRect(*m, cam)); });
  return any;
}

Rect Graphic::MaskRect(const RectTransform& mask, const Camera* eventCamera) {
  return Bounds(ToScreen(mask.GetWorldCorners(), eventCamera));
}

void Graphic::ClipTo(Rect& clip, bool& any, const Rect& r) {
  if (!any) {
    clip = r;
    any = true;
    return;
  }
  Vector2 mn{std::max(clip.xMin(), r.xMin()), std::max(clip.yMin(), r.yMin())};
  Vector2 mx{std::min(clip.xMax(), r.xMax()), std::min(clip.yMax(), r.yMax())};
  // Rectangles that do not meet give an empty clip, not a negative size: 0 to 10 against 20 to 30
  // makes min 20 and max 10, and the max is raised to 20.
  clip = Rect::MinMax(mn, {std::max(mn.x, mx.x), std::max(mn.y, mx.y)});
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera, float* distance) const {
  if (!raycastTarget_ || !IsDrawn()) return false;
  if (!CanvasGroup::GroupBlocksRaycasts(transform())) return false;
  bool masked = false;
  ForEachMask(transform(), [&](const RectTransform* m) {
    masked = masked || !RectTransformUtility::RectangleContainsScreenPoint(m, screenPoint, eventCamera);
  });
  if (masked) return false;
  // Not null here, since IsDrawn has already refused a graphic without one.
  RectTransform* rt = rectTransform();
  Vector3 world;
  float d = 0.0f;
  if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screenPoint, eventCamera, world, &d))
    return false;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local))
    return false;
  if (!rt->rect().Contains(local)) return false;
  // Written only on a hit; after a miss the caller's value is unchanged.
  if (distance) *distance = d;
  return true;
}

}  // namespace engine
