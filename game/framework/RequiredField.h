#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Ref.h"

// A scene reference the start-up can't do without: a missing one is a scene error that stops
// the start-up with the field's name.
template <class T>
T& Required(const engine::Ref<T>& ref, const char* field) {
  if (!ref) throw std::runtime_error(std::string("Field \"") + field + "\" is empty");
  return *ref;
}
