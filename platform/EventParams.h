#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// One parameter value of an analytics event: the services take integers, booleans, floating
// point numbers and texts, and keep each as its own kind.
using EventValue = std::variant<int, bool, double, std::string>;

// The parameters of one analytics event, in the order they were set. Setting a name again
// replaces its value where it stands, as a dictionary would.
class EventParams {
 public:
  using Entry = std::pair<std::string, EventValue>;

  EventParams() = default;
  EventParams(std::initializer_list<Entry> entries) {
    for (const auto& e : entries) Set(e.first, e.second);
  }

  void Set(std::string_view name, EventValue value) {
    for (auto& e : entries_)
      if (e.first == name) {
        e.second = std::move(value);
        return;
      }
    entries_.emplace_back(std::string(name), std::move(value));
  }

  const EventValue* Find(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.first == name) return &e.second;
    return nullptr;
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }

  bool operator==(const EventParams&) const = default;

 private:
  std::vector<Entry> entries_;
};

// The text form a value takes where a service only keeps texts: integers in decimal digits,
// booleans as "True" or "False", numbers in their shortest round-trip form.
std::string EventValueText(const EventValue& value);

// The parameters as a JSON object, in their order and with their kinds.
nlohmann::ordered_json ToJson(const EventParams& params);

}  // namespace platform
