/*
 * Stores progress under the keys SaveLoader reads. Numbers and flags go in as integers, lists and
 * tables as JSON text built by the record types. Apart from SetZoneCost, which first reads the
 * saved table through SaveLoader, each setter replaces its value without looking at the old one.
 */
#include "game/framework/SaveWriter.h"

#include <string>

#include "game/framework/SaveKeys.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveRecords.h"
#include "platform/PlayerPrefs.h"

using platform::PlayerPrefs;
using namespace Refactoring::data;

void SaveWriter::SetTutorialStage(int stage) {
  PlayerPrefs::SetInt(SaveKeys::TutorialStage, stage);
}
void SaveWriter::SetPlayerMoney(int money) {
  PlayerPrefs::SetInt(SaveKeys::PlayerMoney, money);
}
// The flag setters only ever write 1, the one value SaveLoader takes as true; nothing in this
// class clears a flag.
void SaveWriter::SetGiftBoxShowed() {
  PlayerPrefs::SetInt(SaveKeys::GiftBoxShowed, 1);
}
void SaveWriter::SetUpgradeOpened() {
  PlayerPrefs::SetInt(SaveKeys::UpgradeOpened, 1);
}
void SaveWriter::SetNoAdsBought() {
  PlayerPrefs::SetInt(SaveKeys::NoAdsBought, 1);
}

void SaveWriter::SetBoughtZones(const std::vector<std::int32_t>& zones) {
  PlayerPrefs::SetString(SaveKeys::BoughtZones, ListIdJson(zones).ToJson());
}
void SaveWriter::SetBoughtToys(const std::vector<std::int32_t>& toys) {
  PlayerPrefs::SetString(SaveKeys::BoughtToys, ListIdJson(toys).ToJson());
}
void SaveWriter::SetToysOnShelfs(const std::map<std::int32_t, std::int32_t>& toys) {
  PlayerPrefs::SetString(SaveKeys::ToysOnShelfs, DictionaryIndexToCountJson(toys).ToJson());
}
void SaveWriter::SetUpgradeLevels(const std::vector<std::int32_t>& levels) {
  PlayerPrefs::SetString(SaveKeys::Upgrades, ListIdJson(levels).ToJson());
}

// The table is stored as one string, so changing an entry means reading, editing and writing all
// of it. With {1: 100, 2: 200} saved, a cost of 150 for zone 2 stores {1: 100, 2: 150}; a new
// index is added.
void SaveWriter::SetZoneCost(int zoneIndex, int cost) {
  auto table = SaveLoader::GetZonesCosts();
  table[zoneIndex] = cost;
  PlayerPrefs::SetString(SaveKeys::ZonesCosts, Zones(table).ToJson());
}

void SaveWriter::SetCashMachine(int zoneIndex, int count) {
  PlayerPrefs::SetInt(SaveKeys::CashMachinePrefix + std::to_string(zoneIndex), count);
}

void SaveWriter::SetAreaReported(int area) {
  PlayerPrefs::SetInt(SaveKeys::AreaMetricaSendPrefix + std::to_string(area), 1);
}
