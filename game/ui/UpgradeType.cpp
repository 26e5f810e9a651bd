/*
 * Lists each upgrade kind's name and number, which must stay in step with the enum.
 */
#include "game/ui/UpgradeType.h"

namespace {
constexpr engine::EnumEntry kUpgradeTypes[] = {
    {"PlayerSpeed", 0},
    {"PlayerStack", 1},
    {"CarrierStack", 2},
    {"CarrierSpeed", 3},
};
}  // namespace

std::span<const engine::EnumEntry> engine::EnumInfo<UpgradeType>::Entries() {
  return kUpgradeTypes;
}
