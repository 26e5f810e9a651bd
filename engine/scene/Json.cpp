/*
 * Parses data files with the nlohmann parser and adds checks of its own while the text is being
 * read. A callback follows the parse events and keeps a stack of open containers; the depth limit,
 * the duplicate key test and the place named in their messages all come from that stack. Syntax
 * errors of the library are turned into DataError as well, so callers handle one type.
 */
#include "engine/scene/Json.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/scene/DataError.h"

namespace engine {

std::string DescribeJson(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return std::string("a bool (") + (value.get<bool>() ? "true" : "false") + ")";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "a number (" + value.dump() + ")";
    case Json::value_t::string: {
      std::string s = value.get<std::string>();
      // Cut at 40 bytes so a long text doesn't swamp a one-line message.
      if (s.size() > 40) s = s.substr(0, 40) + "...";
      return "a string (\"" + s + "\")";
    }
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    default:
      return "an unreadable value";
  }
}

namespace {

// One open array or object while parsing: where in it the parser is, and (for an object) the
// keys seen so far.
struct OpenContainer {
  bool object = false;
  std::size_t elements = 0;  // arrays: elements started so far
  std::string key;           // objects: the member being read
  std::unordered_set<std::string> keys;
};

// The place as "objects[0].components[1].fields", through the first `frames` open containers;
// only its first `levels` steps for a file nested too deeply to print whole.
std::string PathOf(const std::vector<OpenContainer>& open, std::size_t frames,
                   std::size_t levels = SIZE_MAX) {
  std::string path;
  for (std::size_t i = 0; i < frames; ++i) {
    const OpenContainer& c = open[i];
    // With levels at 8, a deeper path prints its first eight steps and then three dots.
    if (levels-- == 0) return path + "...";
    if (c.object) {
      // No key has been read in this object yet, so the path ends at the object itself.
      if (c.key.empty() && c.keys.empty()) break;
      path += (path.empty() ? "" : ".") + c.key;
    } else {
      // The count includes the element being read: the third one has elements == 3 and prints as
      // [2].
      if (c.elements == 0) break;
      path += "[" + std::to_string(c.elements - 1) + "]";
    }
  }
  return path;
}

}  // namespace

Json ParseDataJson(std::string_view text, const std::string& file) {
  std::vector<OpenContainer> open;
  auto startValue = [&open] {
    // Has to run before a new container is pushed, while back() is still the parent. Objects need
    // no count, as their key marks the place.
    if (!open.empty() && !open.back().object) ++open.back().elements;
  };
  Json::parser_callback_t check = [&](int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        startValue();
        // Tested before the push, so 256 open containers are accepted and the 257th is refused.
        if (open.size() >= static_cast<std::size_t>(kMaxJsonDepth))
          throw DataError(
              file, PathOf(open, open.size(), 8),
              "arrays and objects are nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        open.push_back({event == Json::parse_event_t::object_start, 0, {}, {}});
        break;
      case Json::parse_event_t::key: {
        OpenContainer& o = open.back();
        o.key = parsed.get<std::string>();
        // The place stops at the enclosing object because the message names the key itself: {"a":
        // {"b": 1, "b": 2}} reports the place a and the key b.
        if (!o.keys.insert(o.key).second)
          throw DataError(file, PathOf(open, open.size() - 1),
                          "the key \"" + o.key + "\" is given twice in this object");
        break;
      }
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        open.pop_back();
        break;
      case Json::parse_event_t::value:
        startValue();
        break;
    }
    // True keeps the value in the document; false would make the parser drop it.
    return true;
  };
  try {
    // A DataError thrown by the callback is not a Json::exception, so it passes the catch below
    // with its place intact.
    return Json::parse(text.begin(), text.end(), check);
  } catch (const Json::exception& e) {
    throw DataError(file, "", std::string("malformed JSON: ") + e.what());
  }
}

}  // namespace engine
