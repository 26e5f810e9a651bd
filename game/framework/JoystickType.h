#pragma once

#include <span>

#include "engine/core/FieldVisitor.h"

// How a variable joystick places its base: where the scene put it, under the press point, or
// under the press point and then after a finger that pulls away.
enum class JoystickType { Fixed = 0, Floating = 1, Dynamic = 2 };

template <>
struct engine::EnumInfo<JoystickType> {
  static std::span<const engine::EnumEntry> Entries();
};
