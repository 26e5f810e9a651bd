#pragma once

#include "engine/core/FieldVisitor.h"

// The name of an enum value as scene data writes it ("YellowToy", "SpeedBooster"), which is
// also the text that analytics, ad placements and saved keys use; empty for a value without a
// name.
template <class E>
const char* EnumText(E value) {
  for (const engine::EnumEntry& e : engine::EnumInfo<E>::Entries())
    if (e.value == static_cast<int>(value)) return e.name;
  return "";
}
