#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The JSON records that lists and tables of saved progress are stored as. Their member names
// and compact form are what saved games hold, so they never change.
namespace Refactoring::data {

class ListIdJson {
 public:
  explicit ListIdJson(std::vector<std::int32_t> ids_) : ids(std::move(ids_)) {}
  std::vector<std::int32_t> ids;

  std::string ToJson() const;
  // Nothing for empty text, a null record or a null member; throws std::runtime_error for text that isn't
  // this record.
  static std::optional<ListIdJson> FromJson(const std::string& text);
};

class DictionaryIndexToCountJson {
 public:
  explicit DictionaryIndexToCountJson(std::map<std::int32_t, std::int32_t> table)
      : indexToCount(std::move(table)) {}
  std::map<std::int32_t, std::int32_t> indexToCount;

  std::string ToJson() const;
  static std::optional<DictionaryIndexToCountJson> FromJson(const std::string& text);
};

class Zones {
 public:
  explicit Zones(std::map<std::int32_t, std::int32_t> table) : ZonesCost(std::move(table)) {}
  std::map<std::int32_t, std::int32_t> ZonesCost;

  std::string ToJson() const;
  static std::optional<Zones> FromJson(const std::string& text);
};

}  // namespace Refactoring::data
