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

const char* BoosterTypeName(BoosterType type) {
  for (const auto& e : kBoosterTypes)
    if (e.value == static_cast<int>(type)) return e.name;
  return "";
}
