#pragma once

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
// Horizontal fills grow from the left (origin 0) or the right (1); vertical ones from the
// bottom (0) or the top (1); radial ones sweep around the centre.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

template <>
struct EnumInfo<ImageType> {
  static std::span<const EnumEntry> Entries();
};
template <>
struct EnumInfo<FillMethod> {
  static std::span<const EnumEntry> Entries();
};

// A sprite drawn over the rectangle, tinted by the colour. A filled image shows the part
// `fillAmount` (0 to 1) of it, the way progress bars and timers do. The sprite is any asset
// (the sprite asset type derives from Asset); none draws a plain coloured rectangle.
class Image : public Graphic {
 public:
  void Fields(FieldVisitor& v) override;

  Asset* sprite() const { return sprite_.get(); }
  void SetSprite(Asset* s) { sprite_.Reset(s); }
  template <class S>
  S* spriteAs() const {
    return dynamic_cast<S*>(sprite_.get());
  }

  ImageType type() const { return type_; }
  void SetType(ImageType t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float a) { fillAmount_ = Mathf::Clamp01(a); }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }

  // The part of the local rectangle a horizontal or vertical fill shows (the whole rectangle
  // for other types and methods; radial fills are cut by the renderer).
  Rect filledLocalRect() const;

 private:
  Ref<Asset> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
