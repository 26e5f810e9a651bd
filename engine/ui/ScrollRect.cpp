/*
 * Scrolls a content rectangle inside a view by changing its anchored position. A press stops a
 * glide, the start of a drag records where pointer and content were, and later drag events place
 * the content from those two points. LateUpdate measures the speed while dragging and afterwards
 * glides with it until it fades or an edge is met. Drag and glide both go through MoveContent,
 * which holds disabled axes still and applies the clamping.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ScrollRect);

namespace {
constexpr std::array<EnumEntry, 2> kMovement{{{"Unrestricted", 0}, {"Clamped", 1}}};

// Returns the shift that closes a gap at one end. Content from -50 to 150 in a view from -100 to 0
// leaves 50 uncovered at the low end and gets -50, ending at -100 to 100. Content no longer than
// the view lines up at the upper edge.
float AxisOffset(float bMin, float bMax, float vMin, float vMax) {
  if (bMax - bMin <= vMax - vMin) return vMax - bMax;
  if (bMax < vMax) return vMax - bMax;
  if (bMin > vMin) return vMin - bMin;
  return 0.0f;
}
}  // namespace

std::span<const EnumEntry> EnumInfo<ScrollMovementType>::Entries() {
  return kMovement;
}

void ScrollRect::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("content", content);
  v.Field("viewport", viewport);
  v.Field("horizontal", horizontal);
  v.Field("vertical", vertical);
  v.Field("movementType", movementType);
  v.Field("inertia", inertia);
  v.Field("decelerationRate", decelerationRate);
}

RectTransform* ScrollRect::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* c = content.get();
  RectTransform* v = view();
  if (!c || !v) return {};
  auto corners = c->GetWorldCorners();
  Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
  for (const Vector3& w : corners) {
    Vector3 l = v->InverseTransformPoint(w);
    mn = {std::min(mn.x, l.x), std::min(mn.y, l.y)};
    mx = {std::max(mx.x, l.x), std::max(mx.y, l.y)};
  }
  return Rect::MinMax(mn, mx);
}

Vector2 ScrollRect::ClampOffset(Vector2 position) const {
  RectTransform* c = content.get();
  RectTransform* v = view();
  if (!c || !v || movementType != ScrollMovementType::Clamped) return {};
  Rect b = ContentBounds();
  // The shift is in the units of the content's parent and is added to bounds in the view's, so
  // both spaces need the same scale and axes.
  Vector2 shift = position - c->anchoredPosition();
  Rect vr = v->rect();
  Vector2 off;
  if (horizontal) off.x = AxisOffset(b.xMin() + shift.x, b.xMax() + shift.x, vr.xMin(), vr.xMax());
  if (vertical) off.y = AxisOffset(b.yMin() + shift.y, b.yMax() + shift.y, vr.yMin(), vr.yMax());
  return off;
}

void ScrollRect::MoveContent(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  position += ClampOffset(position);
  c->SetAnchoredPosition(position);
}

bool ScrollRect::LocalPointer(Vector2 screenPoint, Vector2& local) const {
  Canvas* canvas = GetComponentInParent<Canvas>();
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(
      view(), screenPoint, canvas ? canvas->eventCamera() : nullptr, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (velocity_.sqrMagnitude() == 0.0f) return;
  StopMovement();
  eventData.eligibleForClick = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!content || !isActiveAndEnabled()) return;
  // From the press, not from where the drag threshold was crossed, so the content stays
  // under the finger.
  if (!LocalPointer(eventData.pressPosition, pointerStart_)) return;
  contentStart_ = content->anchoredPosition();
  prevPosition_ = contentStart_;
  velocity_ = {};
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || !content || !isActiveAndEnabled()) return;
  Vector2 local;
  if (!LocalPointer(eventData.position, local)) return;
  // Measured from the start of the drag, not step by step, so under clamping a pointer that
  // overshoots an edge has to come back to that spot before the content follows again.
  MoveContent(contentStart_ + (local - pointerStart_));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime;
  if (dt <= 0.0f) return;
  Vector2 pos = c->anchoredPosition();
  if (dragging_) {
    // Smoothed, so the speed at the release reflects the last few frames, not one.
    Vector2 frameVelocity = (pos - prevPosition_) / dt;
    // In a frame of 0.02 s the weight is 0.2, so a speed of 0 becomes 100 when the frame measured
    // 500.
    velocity_ = Vector2::Lerp(velocity_, frameVelocity, dt * 10.0f);
    prevPosition_ = pos;
    return;
  }
  if (!inertia || velocity_.sqrMagnitude() < 1.0f) {
    velocity_ = {};
    return;
  }
  // The power makes the slowdown independent of the frame rate: at 0.135, half a second leaves
  // about 0.37 of the speed, and two halves leave 0.135.
  velocity_ *= std::pow(decelerationRate, dt);
  Vector2 next = pos + velocity_ * dt;
  // Asked before the move, since MoveContent clamps by itself and would leave no offset to see. A
  // blocked axis stops while the other glides on.
  Vector2 off = ClampOffset(next);
  if (off.x != 0.0f) velocity_.x = 0.0f;
  if (off.y != 0.0f) velocity_.y = 0.0f;
  MoveContent(next);
  prevPosition_ = c->anchoredPosition();
}

float ScrollRect::verticalNormalizedPosition() const {
  RectTransform* v = view();
  if (!content || !v) return 0.0f;
  Rect b = ContentBounds();
  Rect vr = v->rect();
  float range = b.height - vr.height;
  if (range <= 0.0f) return b.yMin() > vr.yMin() ? 1.0f : 0.0f;
  // A view from -100 to 0 and content from -250 to 50 have a range of 200, which gives 150 / 200 =
  // 0.75.
  return (vr.yMin() - b.yMin()) / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
  RectTransform* c = content.get();
  RectTransform* v = view();
  if (!c || !v) return;
  Rect b = ContentBounds();
  Rect vr = v->rect();
  float range = std::max(0.0f, b.height - vr.height);
  float wantMin = vr.yMin() - Mathf::Clamp01(n) * range;
  Vector2 p = c->anchoredPosition();
  p.y += wantMin - b.yMin();
  c->SetAnchoredPosition(p);
  velocity_ = {};
}

}  // namespace engine
