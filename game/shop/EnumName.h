#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"

// The name scene data gives an enum value ("BlueTeddy", "YellowToy"): also the text of the
// analytics events, ad placements and sprite names that name a toy or a colour.
template <class E>
std::string EnumName(E value) {
  for (const engine::EnumEntry& e : engine::EnumInfo<E>::Entries())
    if (e.value == static_cast<int>(value)) return e.name;
  return {};
}
