#pragma once

#include <cstdint>
#include <map>
#include <vector>

// Reads every key of the game's saved progress from the preferences store, each with its
// default. Every read goes to the store; nothing is cached.
class SaveLoader {
 public:
  static int GetTutorialStage();
  // -1 when nothing is saved.
  static int GetPlayerMoney();
  static bool IsGiftBoxShowed();
  static bool IsUpgradeOpened();
  static bool IsNoAdsBought();
  static std::vector<std::int32_t> GetBoughtZones();
  static std::vector<std::int32_t> GetBoughtToys();
  static std::map<std::int32_t, std::int32_t> GetToysOnShelfs();
  static std::vector<std::int32_t> GetUpgrades();
  static std::map<std::int32_t, std::int32_t> GetZonesCosts();
  static int GetCashMachine(int zoneIndex);
  static bool IsAreaReported(int area);
};
