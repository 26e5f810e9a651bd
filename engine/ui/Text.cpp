/*
 * Registers the label, names its anchors for field visitors and shows its string, size and
 * alignment after the Graphic fields.
 */
#include "engine/ui/Text.h"

#include <array>

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text);

namespace {
// Numbered as in the enum, row by row from the top: the value divided by 3 is the row and the
// remainder the column, so 7 is the bottom row, centre.
constexpr std::array<EnumEntry, 9> kAnchors{{{"UpperLeft", 0},
                                             {"UpperCenter", 1},
                                             {"UpperRight", 2},
                                             {"MiddleLeft", 3},
                                             {"MiddleCenter", 4},
                                             {"MiddleRight", 5},
                                             {"LowerLeft", 6},
                                             {"LowerCenter", 7},
                                             {"LowerRight", 8}}};
}  // namespace

std::span<const EnumEntry> EnumInfo<TextAnchor>::Entries() {
  return kAnchors;
}

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("text", text_);
  v.Field("fontSize", fontSize_);
  v.Field("alignment", alignment_);
}

}  // namespace engine
