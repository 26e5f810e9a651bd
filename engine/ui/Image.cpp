/*
 * Gives the image enums their field names, passes an image's settings to the field visitor and
 * cuts its rectangle down for straight fills.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image);

namespace {
// Each number must match the enumerator's place in the header's enum; a new type needs an entry
// here too.
constexpr std::array<EnumEntry, 4> kTypes{{{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}}};
constexpr std::array<EnumEntry, 5> kMethods{
    {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}}};
}  // namespace

std::span<const EnumEntry> EnumInfo<ImageType>::Entries() {
  return kTypes;
}
std::span<const EnumEntry> EnumInfo<FillMethod>::Entries() {
  return kMethods;
}

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("sprite", sprite_);
  v.Field("type", type_);
  v.Field("fillMethod", fillMethod_);
  v.Field("fillAmount", fillAmount_);
  v.Field("fillOrigin", fillOrigin_);
  v.Field("fillClockwise", fillClockwise_);
  v.Field("preserveAspect", preserveAspect_);
  // The visitor gets the member itself, bypassing the clamp in SetFillAmount, so the range is
  // restored here.
  fillAmount_ = Mathf::Clamp01(fillAmount_);
}

Rect Image::filledLocalRect() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{};
  if (type_ != ImageType::Filled) return r;
  if (fillMethod_ == FillMethod::Horizontal) {
    float w = r.width * fillAmount_;
    // Any origin other than 1 fills from the left. With x 0, width 200 and amount 0.25, origin 1
    // shows the strip from 150 to 200.
    return fillOrigin_ == 1 ? Rect{r.xMax() - w, r.y, w, r.height} : Rect{r.x, r.y, w, r.height};
  }
  if (fillMethod_ == FillMethod::Vertical) {
    float h = r.height * fillAmount_;
    return fillOrigin_ == 1 ? Rect{r.x, r.yMax() - h, r.width, h} : Rect{r.x, r.y, r.width, h};
  }
  return r;
}

}  // namespace engine
