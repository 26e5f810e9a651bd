/*
 * Converts event parameters to text or JSON by visiting the kind each value holds.
 */
#include "platform/EventParams.h"

#include <charconv>

namespace platform {

std::string EventValueText(const EventValue& value) {
  struct Visitor {
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(double v) const {
      char buf[64];
      // to_chars writes no terminating zero, so the text ends at r.ptr; 0.1 gives "0.1".
      auto r = std::to_chars(buf, buf + sizeof buf, v);
      return std::string(buf, r.ptr);
    }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitor{}, value);
}

nlohmann::ordered_json ToJson(const EventParams& params) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // The visitor sees the value's own type, so true becomes a JSON boolean and not 1.
  for (const auto& [name, value] : params) std::visit([&](const auto& v) { out[name] = v; }, value);
  return out;
}

}  // namespace platform
