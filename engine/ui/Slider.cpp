/*
 * Keeps a clamped value and mirrors it into the anchors of the fill and handle rectangles. Pointer
 * input goes through UpdateDrag to SetNormalizedValue and on to Set, so a drag meets the same
 * clamping and notification as a value set from code. Fields is the exception: it writes the value
 * directly.
 */
#include "engine/ui/Slider.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Slider);

namespace {
// The numbers repeat the declaration order of SliderDirection, so a reordered enum needs the same
// change here.
constexpr std::array<EnumEntry, 4> kDirections{
    {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}}};
}

std::span<const EnumEntry> EnumInfo<SliderDirection>::Entries() {
  return kDirections;
}

void Slider::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("fillRect", fillRect_);
  v.Field("handleRect", handleRect_);
  v.Field("direction", direction_);
  v.Field("minValue", minValue_);
  v.Field("maxValue", maxValue_);
  v.Field("wholeNumbers", wholeNumbers_);
  v.Field("value", value_);
  // Clamping needs the limits and the whole-number flag, so it follows their visits. Writing
  // value_ directly raises no onValueChanged.
  value_ = Clamped(value_);
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

// Limits given in reverse order are swapped for the clamp. Whole numbers round to the nearest,
// halves away from zero: 3.6 gives 4 and 2.5 gives 3.
float Slider::Clamped(float v) const {
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  v = Clamped(v);
  // Compared after clamping: with a maximum of 1 and the value already there, setting 5 changes
  // nothing and raises nothing.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // Equal limits leave no range to divide by, so the bar shows as empty.
  if (minValue_ == maxValue_) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float n) {
  SetValue(Mathf::Lerp(minValue_, maxValue_, n));
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  // Set returns early when the value still fits, yet its fraction has moved: raising the minimum
  // from 0 to 5 under a maximum of 10 takes 7.5 from 0.75 to 0.5.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(SliderDirection d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
  fillRect_ = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handleRect_ = r;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool vertical = direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
  bool reversed = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  int axis = vertical ? 1 : 0;
  auto set = [axis](Vector2& v, float f) { (axis == 0 ? v.x : v.y) = f; };
  // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. The anchors of the other
  // axis are read and written back unchanged.
  if (RectTransform* fill = fillRect_.get()) {
    Vector2 mn = fill->anchorMin(), mx = fill->anchorMax();
    set(mn, reversed ? 1.0f - n : 0.0f);
    set(mx, reversed ? 1.0f : n);
    fill->SetAnchors(mn, mx);
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
    float at = reversed ? 1.0f - n : n;
    set(mn, at);
    set(mx, at);
    handle->SetAnchors(mn, mx);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* area = nullptr;
  // The parent is measured because the fill's own extent changes with the value.
  if (RectTransform* fill = fillRect_.get()) area = dynamic_cast<RectTransform*>(fill->parent());
  if (!area)
    if (RectTransform* handle = handleRect_.get()) area = dynamic_cast<RectTransform*>(handle->parent());
  if (!area) return;
  Canvas* canvas = GetComponentInParent<Canvas>();
  Camera* cam = canvas ? canvas->eventCamera() : nullptr;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, cam, local)) return;
  Rect r = area->rect();
  bool vertical = direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
  bool reversed = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  float size = vertical ? r.height : r.width;
  if (size <= 0.0f) return;
  // Subtracting the rectangle's origin makes the pivot irrelevant: with x = -100 and width 200, a
  // local x of 50 gives 0.75, or 0.25 when reversed. A pointer past an end holds that end.
  float n = Mathf::Clamp01(((vertical ? local.y - r.y : local.x - r.x)) / size);
  SetNormalizedValue(reversed ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

// Checked on each drag event, so a slider disabled during a drag stops following the pointer.
void Slider::OnDrag(PointerEventData& eventData) {
  if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

}  // namespace engine
