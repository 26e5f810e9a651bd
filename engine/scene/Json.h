#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Data files keep their keys in the order they were written, so a saved scene reads like the
// hand-written one.
using Json = nlohmann::ordered_json;

// How a value is named in messages ("a string", "an array"...). Only scalars are printed:
// printing a deeply nested value could run out of stack on hostile input.
std::string DescribeJson(const Json& value);

}  // namespace engine
