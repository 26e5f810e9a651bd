/*
 * Pins down the save format: the keys, the exact text or number stored, and what the loader
 * returns for absent, damaged or null values. Tests write through SaveWriter and read PlayerPrefs
 * raw, or plant raw values and read them through SaveLoader. A changed key or layout would leave
 * existing saves unread, which is why whole strings are compared.
 */
#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "platform/PlayerPrefs.h"

using platform::PlayerPrefs;

namespace {

TEST(SaveSystemTest, FreshStoreReadsEveryDefault) {
  engine::testing::World world;
  // The default is -1, so a balance that was never saved differs from a saved 0.
  EXPECT_EQ(SaveLoader::GetPlayerMoney(), -1);
  EXPECT_EQ(SaveLoader::GetTutorialStage(), 0);
  EXPECT_FALSE(SaveLoader::IsGiftBoxShowed());
  EXPECT_FALSE(SaveLoader::IsUpgradeOpened());
  EXPECT_FALSE(SaveLoader::IsNoAdsBought());
  EXPECT_FALSE(SaveLoader::IsAreaReported(1));
  EXPECT_TRUE(SaveLoader::GetBoughtZones().empty());
  EXPECT_TRUE(SaveLoader::GetBoughtToys().empty());
  EXPECT_TRUE(SaveLoader::GetUpgrades().empty());
  EXPECT_TRUE(SaveLoader::GetToysOnShelfs().empty());
  EXPECT_TRUE(SaveLoader::GetZonesCosts().empty());
  EXPECT_EQ(SaveLoader::GetCashMachine(3), 0);
}

TEST(SaveSystemTest, ExactStoredForms) {
  engine::testing::World world;
  SaveWriter::SetBoughtZones({2, 0});
  EXPECT_EQ(PlayerPrefs::GetString("BoughtZones"), R"({"ids":[2,0]})");
  // Keys come out in numeric order, 2 before 10, although as text "10" would sort first.
  SaveWriter::SetToysOnShelfs({{10, 4}, {2, 1}});
  EXPECT_EQ(PlayerPrefs::GetString("ToysOnShelfs"), R"({"indexToCount":{"2":1,"10":4}})");
  SaveWriter::SetZoneCost(3, 150);
  SaveWriter::SetZoneCost(5, 20);
  // Writing zone 3 again replaces 150 with 90 and leaves zone 5 alone, so a call updates one entry
  // of the stored record.
  SaveWriter::SetZoneCost(3, 90);
  EXPECT_EQ(PlayerPrefs::GetString("ZonesCosts"), R"({"ZonesCost":{"3":90,"5":20}})");
  EXPECT_EQ(SaveLoader::GetZonesCosts(), (std::map<std::int32_t, std::int32_t>{{3, 90}, {5, 20}}));

  struct Panel {
    int level;
    int GetLevel() const { return level; }
  };
  Panel a{3}, b{0}, c{5};
  // Stores GetLevel() of each pointer in vector order. The position identifies the upgrade, so the
  // level 0 in the middle must be kept.
  SaveWriter::SetUpgrades(std::vector<const Panel*>{&a, &b, &c});
  EXPECT_EQ(PlayerPrefs::GetString("Upgrades"), R"({"ids":[3,0,5]})");
  EXPECT_EQ(SaveLoader::GetUpgrades(), (std::vector<std::int32_t>{3, 0, 5}));

  SaveWriter::SetCashMachine(1, 7);
  SaveWriter::SetCashMachine(10, 9);
  EXPECT_EQ(PlayerPrefs::GetInt("CashMachine1"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("CashMachine10"), 9);
  SaveWriter::SetAreaReported(-2);
  EXPECT_TRUE(PlayerPrefs::HasKey("AreaMetricaSend-2"));

  SaveWriter::SetGiftBoxShowed();
  EXPECT_EQ(PlayerPrefs::GetInt("GiftBoxShowed"), 1);
  // A stored 2 reads as false, so the flag is not a plain test for non-zero.
  PlayerPrefs::SetInt("NoAdsBought", 2);
  EXPECT_FALSE(SaveLoader::IsNoAdsBought());
}

TEST(SaveSystemTest, DamagedOrNullValuesReadAsEmptyAndAreKeptUntilRewritten) {
  engine::testing::World world;
  struct Case {
    const char* text;
    bool logsError;
  } cases[] = {
      {"{\"ids\":[1,", true},       // cut off
      {"{\"ids\":[\"a\"]}", true},  // wrong element type
      {"[1,2]", true},              // not the record
      {"{\"ids\":null}", false},    // null member: absent data
      {"{}", false},                // no member
      {"null", false},              // no record at all
  };
  for (auto& c : cases) {
    world.logs().Clear();
    PlayerPrefs::SetString("BoughtZones", c.text);
    EXPECT_TRUE(SaveLoader::GetBoughtZones().empty()) << c.text;
    // Compares in both directions: damaged text must log an error that names the key, and absent
    // data must not.
    EXPECT_EQ(world.logs().Contains(engine::LogLevel::Error, "\"BoughtZones\""), c.logsError) << c.text;
    EXPECT_EQ(PlayerPrefs::GetString("BoughtZones"), c.text);
  }
  PlayerPrefs::SetString("ZonesCosts", "{\"ZonesCost\":{\"x\":1}}");
  // The key "x" is no integer, so the old record reads as empty and the new one holds zone 4
  // alone.
  SaveWriter::SetZoneCost(4, 10);
  EXPECT_EQ(SaveLoader::GetZonesCosts(), (std::map<std::int32_t, std::int32_t>{{4, 10}}));
}

}  // namespace
