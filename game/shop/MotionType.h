#pragma once

#include <cstdint>
#include <span>

#include "engine/core/FieldVisitor.h"

// How an item flies to its holder.
enum class MotionType : std::int32_t {
  Magnet = 0,
  QuadLerp = 1,
  BasedOnAnimationCurve = 2,
};

template <>
struct engine::EnumInfo<MotionType> {
  static std::span<const engine::EnumEntry> Entries();
};
