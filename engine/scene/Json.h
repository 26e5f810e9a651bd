#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Data files keep their keys in the order they were written, so a saved scene reads like the
// hand-written one.
using Json = nlohmann::ordered_json;

// How a value is named in messages ("a string", "an array"...). Only scalars are printed:
// printing a deeply nested value could run out of stack on hostile input.
std::string DescribeJson(const Json& value);

// Deepest nesting of arrays and objects in a data file. A scene at the object limit of the
// loader (64 levels of children) stays well inside it; anything deeper is a broken or hostile
// file that would otherwise take the stack of every recursive walk over the document.
constexpr int kMaxJsonDepth = 256;

// Parses the text of a data file strictly: malformed JSON, nesting deeper than kMaxJsonDepth
// and a key given twice in one object (which JSON readers silently resolve by keeping one) are
// refused while parsing, with a DataError naming `file` and the place in it.
Json ParseDataJson(std::string_view text, const std::string& file);

}  // namespace engine
