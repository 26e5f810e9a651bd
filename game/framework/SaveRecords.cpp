/*
 * Converts lists and integer tables to compact JSON and back. Each record is an object with a
 * single member: Member does the parsing and unwrapping for the readers, and TableJson and
 * TableFromJson serve both table records. Absent data comes back as nullopt, while malformed data
 * throws, so a caller can tell the two apart.
 */
#include "game/framework/SaveRecords.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Refactoring::data {

namespace {

using Json = nlohmann::ordered_json;

// Checks the range in 64 bits before narrowing: 3000000000 is above 2147483647 and throws instead
// of wrapping to a negative number. A value written as 2.0 is a floating-point number to the
// parser and is refused too.
std::int32_t ToInt32(const Json& v, const char* what) {
  if (!v.is_number_integer())
    throw std::runtime_error(std::string(what) + " holds a value that is not a whole number");
  auto n = v.get<std::int64_t>();
  if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
    throw std::runtime_error(std::string(what) + " holds a number out of range");
  return static_cast<std::int32_t>(n);
}

// The member of a one-member record; nothing when the text is empty, holds no record (null) or
// the member is null.
std::optional<Json> Member(const std::string& text, const char* member) {
  if (text.empty()) return std::nullopt;
  Json doc = Json::parse(text);  // throws nlohmann's parse error, a std::exception
  if (doc.is_null()) return std::nullopt;
  if (!doc.is_object()) throw std::runtime_error("not a JSON object");
  auto it = doc.find(member);
  if (it == doc.end() || it->is_null()) return std::nullopt;
  return *it;
}

std::string TableJson(const char* member, const std::map<std::int32_t, std::int32_t>& table) {
  Json inner = Json::object();
  // JSON object keys are strings, so {2: 50, 10: 70} becomes {"2":50,"10":70} under the member.
  // The map iterates in numeric order and ordered_json keeps insertion order, so 2 stays ahead of
  // 10.
  for (auto [k, v] : table) inner[std::to_string(k)] = v;
  Json doc = Json::object();
  doc[member] = inner;
  return doc.dump();
}

std::optional<std::map<std::int32_t, std::int32_t>> TableFromJson(const std::string& text,
                                                                  const char* member) {
  auto m = Member(text, member);
  if (!m) return std::nullopt;
  if (!m->is_object()) throw std::runtime_error(std::string(member) + " is not an object");
  std::map<std::int32_t, std::int32_t> out;
  for (auto& [key, value] : m->items()) {
    std::int32_t k = 0;
    auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), k);
    // The whole key must be consumed: "12a" parses as 12 but stops before the end, so it throws,
    // as do an empty key and one too large for 32 bits.
    if (ec != std::errc() || p != key.data() + key.size())
      throw std::runtime_error(std::string(member) + " has a key that is not a whole number: " + key);
    out[k] = ToInt32(value, member);
  }
  return out;
}

}  // namespace

std::string ListIdJson::ToJson() const {
  Json doc = Json::object();
  doc["ids"] = ids;
  return doc.dump();
}

std::optional<ListIdJson> ListIdJson::FromJson(const std::string& text) {
  auto m = Member(text, "ids");
  if (!m) return std::nullopt;
  if (!m->is_array()) throw std::runtime_error("ids is not an array");
  std::vector<std::int32_t> ids;
  // Order and duplicates are kept; one bad element throws and rejects the whole list.
  for (auto& v : *m) ids.push_back(ToInt32(v, "ids"));
  return ListIdJson(std::move(ids));
}

std::string DictionaryIndexToCountJson::ToJson() const {
  return TableJson("indexToCount", indexToCount);
}

std::optional<DictionaryIndexToCountJson> DictionaryIndexToCountJson::FromJson(const std::string& text) {
  auto t = TableFromJson(text, "indexToCount");
  if (!t) return std::nullopt;
  return DictionaryIndexToCountJson(std::move(*t));
}

std::string Zones::ToJson() const {
  return TableJson("ZonesCost", ZonesCost);
}

std::optional<Zones> Zones::FromJson(const std::string& text) {
  auto t = TableFromJson(text, "ZonesCost");
  if (!t) return std::nullopt;
  return Zones(std::move(*t));
}

}  // namespace Refactoring::data
