#pragma once

#include <cstdint>
#include <span>

#include "engine/core/FieldVisitor.h"

// The booster kinds. A value's name is also the preferences key of that kind's offered minutes
// and its rewarded-ad placement.
enum class BoosterType : std::int32_t {
  SpeedBooster = 0,
  MoneyBooster = 1,
  StackBooster = 2,
  OnceMoneyRack = 3,
};

template <>
struct engine::EnumInfo<BoosterType> {
  static std::span<const engine::EnumEntry> Entries();
};
