#pragma once

#include <cstdint>
#include <span>

#include "engine/core/FieldVisitor.h"

// The toy kinds. The last value also stands for "no toy". The names are the text of the
// analytics events and ad placements that name a toy.
enum class ToyName : std::int32_t {
  BlueTeddy = 0,
  Tobbin = 1,
  Zellik = 2,
  Hopwick = 3,
  RedTeddy = 4,
  PinkHopwick = 5,
  Fennow = 6,
  PinkSquirrel = 7,
  YellowTeddy = 8,
  Pibbit = 9,
  Drumlet = 10,
  YellowRabit = 11,
  GreenTeddy = 12,
  Grumbo = 13,
  Wobblet = 14,
  Quibb = 15,
  PurpleBear = 16,
  PurpleZellik = 17,
  Nubbin = 18,
  Twinkle = 19,
  TestToy = 20,
};

template <>
struct engine::EnumInfo<ToyName> {
  static std::span<const engine::EnumEntry> Entries();
};
