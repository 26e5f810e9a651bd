/*
 * Turns stored preference values back into typed progress. Numbers and flags come straight from
 * integer keys, while lists and tables are JSON text that ReadRecord passes to a record type's
 * FromJson before taking out one field. The keys come from SaveKeys, which SaveWriter also uses,
 * so both sides meet at the same entries.
 */
#include "game/framework/SaveLoader.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/framework/SaveKeys.h"
#include "game/framework/SaveRecords.h"
#include "platform/PlayerPrefs.h"

using platform::PlayerPrefs;

namespace {

// A damaged value must not keep the game from starting on every launch: it reads as empty,
// with an error naming the key, and its text stays in the store until the game writes the key
// again.
template <class Record, class Field>
Field ReadRecord(const char* key, Field Record::*field) {
  std::string text = PlayerPrefs::GetString(key, "");
  try {
    // When FromJson gives nothing, control falls through to the empty Field without logging; only
    // a throw reaches the handler.
    if (auto record = Record::FromJson(text)) return (*record).*field;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Saved value of \"") + key + "\" can't be read (" + e.what() +
                       "); using an empty value instead");
  }
  return Field{};
}

}  // namespace

int SaveLoader::GetTutorialStage() {
  return PlayerPrefs::GetInt(SaveKeys::TutorialStage, 0);
}
int SaveLoader::GetPlayerMoney() {
  return PlayerPrefs::GetInt(SaveKeys::PlayerMoney, -1);
}
// Only a stored 1 counts as true, so a missing key or another number reads as false.
bool SaveLoader::IsGiftBoxShowed() {
  return PlayerPrefs::GetInt(SaveKeys::GiftBoxShowed, 0) == 1;
}
bool SaveLoader::IsUpgradeOpened() {
  return PlayerPrefs::GetInt(SaveKeys::UpgradeOpened, 0) == 1;
}
bool SaveLoader::IsNoAdsBought() {
  return PlayerPrefs::GetInt(SaveKeys::NoAdsBought, 0) == 1;
}

// The member pointer tells ReadRecord both which record type to parse and which field to return.
std::vector<std::int32_t> SaveLoader::GetBoughtZones() {
  return ReadRecord(SaveKeys::BoughtZones, &Refactoring::data::ListIdJson::ids);
}
std::vector<std::int32_t> SaveLoader::GetBoughtToys() {
  return ReadRecord(SaveKeys::BoughtToys, &Refactoring::data::ListIdJson::ids);
}
std::map<std::int32_t, std::int32_t> SaveLoader::GetToysOnShelfs() {
  return ReadRecord(SaveKeys::ToysOnShelfs, &Refactoring::data::DictionaryIndexToCountJson::indexToCount);
}
std::vector<std::int32_t> SaveLoader::GetUpgrades() {
  return ReadRecord(SaveKeys::Upgrades, &Refactoring::data::ListIdJson::ids);
}
std::map<std::int32_t, std::int32_t> SaveLoader::GetZonesCosts() {
  return ReadRecord(SaveKeys::ZonesCosts, &Refactoring::data::Zones::ZonesCost);
}

// Each zone has its own key, the prefix followed by the index in decimal; an unsaved zone gives 0.
int SaveLoader::GetCashMachine(int zoneIndex) {
  return PlayerPrefs::GetInt(SaveKeys::CashMachinePrefix + std::to_string(zoneIndex), 0);
}

bool SaveLoader::IsAreaReported(int area) {
  return PlayerPrefs::GetInt(SaveKeys::AreaMetricaSendPrefix + std::to_string(area), 0) == 1;
}
