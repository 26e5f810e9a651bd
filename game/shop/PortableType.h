#pragma once

#include <cstdint>
#include <span>

#include "engine/core/FieldVisitor.h"

// The kind of an item; also the filter of a take and the kind a zone holds. The values are
// fixed: scene data, saves and sprite names follow them.
enum class PortableType : std::int32_t {
  Money = 0,
  YellowToy = 1,
  RedToy = 2,
  BlueToy = 3,
  GreenToy = 4,
  PurpleToy = 5,
  GiftBox = 6,
  // Matches every item; only a filter of takes.
  Any = 7,
};

template <>
struct engine::EnumInfo<PortableType> {
  static std::span<const engine::EnumEntry> Entries();
};
