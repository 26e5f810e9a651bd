#pragma once

#include <cstdint>
#include <span>

#include "engine/core/FieldVisitor.h"

namespace Refactoring::feeling {

// The game's sound cues. The values are fixed: scene data and callers name them.
enum class SoundType : std::int32_t {
  MoneyPick = 0,
  ZoneBought = 1,
  PickToy = 2,
  PutTou = 3,
  OpenConstructor = 4,
  SwipeConstructor = 5,
  SwitchStateConstructor = 6,
  ToyBought = 7,
  StartProduction = 8,
  UpgradeBought = 9,
  CustomerSpawned = 10,
};

}  // namespace Refactoring::feeling

template <>
struct engine::EnumInfo<Refactoring::feeling::SoundType> {
  static std::span<const engine::EnumEntry> Entries();
};
