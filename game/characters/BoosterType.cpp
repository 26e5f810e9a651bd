/*
 * Names the booster kinds for field visitors, with the same names and numbers as the enum.
 */
#include "game/characters/BoosterType.h"

namespace {
constexpr engine::EnumEntry kBoosterTypes[] = {
    {"SpeedBooster", 0},
    {"MoneyBooster", 1},
    {"StackBooster", 2},
    {"OnceMoneyRack", 3},
};
}  // namespace

std::span<const engine::EnumEntry> engine::EnumInfo<BoosterType>::Entries() {
  return kBoosterTypes;
}
