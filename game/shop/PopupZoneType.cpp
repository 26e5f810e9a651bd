/*
 * Pairs the popup zone names with their enum numbers by hand; a new kind needs an entry here too.
 */
#include "game/shop/PopupZoneType.h"

namespace {
constexpr engine::EnumEntry kPopupZoneTypes[] = {
    {"ConstructorZone", 0},
    {"UpgradeZone", 1},
};
}  // namespace

std::span<const engine::EnumEntry> engine::EnumInfo<PopupZoneType>::Entries() {
  return kPopupZoneTypes;
}
