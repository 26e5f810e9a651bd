/*
 * Lists the joystick type names with their numbers, which must match the enum's values.
 */
#include "game/framework/JoystickType.h"

namespace {
constexpr engine::EnumEntry kJoystickTypes[] = {
    {"Fixed", 0},
    {"Floating", 1},
    {"Dynamic", 2},
};
}  // namespace

std::span<const engine::EnumEntry> engine::EnumInfo<JoystickType>::Entries() {
  return kJoystickTypes;
}
