#pragma once

#include <string>
#include <variant>

namespace platform {

// One stored preference: the store keeps the type it was written with, so a read of another
// type can fall back to its default as device stores do.
using PreferenceValue = std::variant<int, float, std::string>;

}  // namespace platform
