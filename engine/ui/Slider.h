#pragma once

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumInfo<SliderDirection> {
  static std::span<const EnumEntry> Entries();
};

// A bar with a value between `minValue` and `maxValue` (0 and 1 unless set). The fill
// rectangle's anchors span the filled part and the handle's anchors sit at the value. A press
// or drag sets the value from the pointer's place along the fill's (or the handle's) parent.
// onValueChanged is raised once for every real change of the value.
class Slider : public Selectable, public IDragHandler {
 public:
  Event<float> onValueChanged;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  SliderDirection direction() const { return direction_; }
  void SetDirection(SliderDirection d);
  RectTransform* fillRect() const { return fillRect_.get(); }
  void SetFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handleRect_.get(); }
  void SetHandleRect(RectTransform* r);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 private:
  void Set(float v, bool notify);
  float Clamped(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);

  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace engine
