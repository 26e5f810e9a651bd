#pragma once

#include <span>

#include "engine/core/FieldVisitor.h"

// Which window a popup zone opens; popups carry the same value so the registry can match them.
enum class PopupZoneType { ConstructorZone = 0, UpgradeZone = 1 };

template <>
struct engine::EnumInfo<PopupZoneType> {
  static std::span<const engine::EnumEntry> Entries();
};
