#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <vector>

// Writes every key of the game's saved progress to the preferences store, at once.
class SaveWriter {
 public:
  static void SetTutorialStage(int stage);
  static void SetPlayerMoney(int money);
  static void SetGiftBoxShowed();
  static void SetUpgradeOpened();
  static void SetNoAdsBought();
  static void SetBoughtZones(const std::vector<std::int32_t>& zones);
  static void SetBoughtToys(const std::vector<std::int32_t>& toys);
  static void SetToysOnShelfs(const std::map<std::int32_t, std::int32_t>& toys);
  // The level of each upgrade panel, in panel order.
  static void SetUpgradeLevels(const std::vector<std::int32_t>& levels);
  template <class Panels>
  requires requires(const Panels& p) {
    { (*std::begin(p))->GetLevel() } -> std::convertible_to<std::int32_t>;
  }
  static void SetUpgrades(const Panels& panels) {
    std::vector<std::int32_t> levels;
    for (const auto& panel : panels) levels.push_back(panel->GetLevel());
    SetUpgradeLevels(levels);
  }
  // Changes one entry of the "ZonesCosts" table; the others keep their values.
  static void SetZoneCost(int zoneIndex, int cost);
  static void SetCashMachine(int zoneIndex, int count);
  static void SetAreaReported(int area);
};
