/*
 * Defines the panel's states and declares the table of their names.
 */
#pragma once

#include "engine/core/FieldVisitor.h"

enum class PanelState { Expanded = 0, Collapsed = 1, Switching = 2 };

namespace engine {
template <>
struct EnumInfo<PanelState> {
  static std::span<const EnumEntry> Entries();
};
}  // namespace engine
