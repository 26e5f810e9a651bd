#pragma once

#include <span>

#include "engine/core/FieldVisitor.h"

// Which axes of the joystick count: a horizontal-only stick forces the vertical part to 0.
enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

template <>
struct engine::EnumInfo<AxisOptions> {
  static std::span<const engine::EnumEntry> Entries();
};
