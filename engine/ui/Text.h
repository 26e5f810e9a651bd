#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

template <>
struct EnumInfo<TextAnchor> {
  static std::span<const EnumEntry> Entries();
};

// A text label: its string, size in canvas units, colour and where in the rectangle it sits.
// The renderer lays out the glyphs.
class Text : public Graphic {
 public:
  void Fields(FieldVisitor& v) override;

  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int s) { fontSize_ = s; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }

 private:
  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
