#pragma once

#include <span>

#include "engine/core/FieldVisitor.h"

// What an upgrade row raises. The names double as the rows' rewarded-ad placements.
enum class UpgradeType { PlayerSpeed = 0, PlayerStack = 1, CarrierStack = 2, CarrierSpeed = 3 };

template <>
struct engine::EnumInfo<UpgradeType> {
  static std::span<const engine::EnumEntry> Entries();
};
