#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Json.h"
#include "engine/testing/World.h"
#include "game/characters/Player.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/BuyZoneREF.h"
#include "game/shop/ZonesCompositeRoot.h"
#include "game/ui/RateUsWindow.h"
#include "platform/SdkCallLog.h"
#include "tests/game/ShopPlay.h"

namespace {

// The zones root's position of the buy zone that opens area 2 (the layout table).
constexpr std::size_t kOpenArea2 = 8;
constexpr std::size_t kGreenShelf = 9;
constexpr int kPrice = 500;
constexpr int kShelfPrice = 600;

std::vector<std::int32_t> FirstArea() {
  return {0, 1, 2, 3, 4, 5, 6, 7};
}

RateUsWindow* RateUs() {
  return shopplay::Find<RateUsWindow>("RateUsWindow");
}

bool RateUsShown() {
  RateUsWindow* w = RateUs();
  return w && w->_darkBG && w->_darkBG->gameObject()->activeSelf();
}

// The lines of one service's log file that carry an event of that name.
std::vector<engine::Json> Logged(const engine::testing::World& world, const char* service, const char* name) {
  platform::SdkCallLog::FlushAll();
  std::ifstream in(world.dataDir() / "sdk" / (std::string(service) + ".jsonl"));
  std::vector<engine::Json> out;
  for (std::string line; std::getline(in, line);) {
    engine::Json j = engine::Json::parse(line, nullptr, false);
    if (!j.is_discarded() && j.value("name", "") == name) out.push_back(j);
  }
  return out;
}

// A player who has built up the first area and saved enough money walks onto the buy zone
// that opens the second one, then onto the shelf it reveals, and pays both in play.
class PlayedRunEventsTest : public ::testing::Test {
 protected:
  PlayedRunEventsTest() {
    platform::SdkCallLog::SetDirectory(world.dataDir() / "sdk");
    SaveWriter::SetBoughtZones(FirstArea());
    SaveWriter::SetPlayerMoney(kPrice + kShelfPrice + 100);
  }
  ~PlayedRunEventsTest() override { platform::SdkCallLog::SetDirectory({}); }

  engine::testing::World world;
  shopplay::ShopPlay play{world};
};

TEST_F(PlayedRunEventsTest, OpeningTheSecondAreaAndBuyingInItIsLoggedAndAsksForARating) {
  ASSERT_TRUE(play.Start());
  ZonesCompositeRoot* zones = play.zones();
  ASSERT_NE(zones, nullptr);
  auto zoneAt = [zones](std::size_t position) {
    return engine::Ref<BuyZoneREF>(dynamic_cast<BuyZoneREF*>(zones->_zones.at(position).get()));
  };
  engine::Ref<BuyZoneREF> gate = zoneAt(kOpenArea2);
  engine::Ref<BuyZoneREF> shelf = zoneAt(kGreenShelf);
  ASSERT_TRUE(gate && gate->gameObject()->activeInHierarchy())
      << "revealed by the first area's last purchase";
  ASSERT_TRUE(shelf);
  ASSERT_EQ(gate->_zoneCost, kPrice);
  ASSERT_EQ(shelf->_zoneCost, kShelfPrice);
  const std::string shelfName = shelf->gameObject()->name();
  EXPECT_FALSE(RateUsShown());

  // Round the red shelf that stands between the entrance and the fence.
  ASSERT_TRUE(play.WalkAlong({{2.5f, 0.0f, -13.5f}, {2.5f, 0.0f, -8.5f}}, 0.5f));
  ASSERT_TRUE(play.WalkToZone(gate.get()));
  ASSERT_TRUE(play.StandUntil([&gate] { return !gate; }, 60.0f)) << "paid while the player stands in it";
  EXPECT_TRUE(RateUsShown()) << "a listed zone bought in play";
  play.Stand(1.5f);  // the level events wait a second of real time
  const auto finished = Logged(world, "metrics", "level_finish");
  const auto started = Logged(world, "metrics", "level_start");
  ASSERT_EQ(finished.size(), 1u);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(finished[0]["params"]["level_number"], 1);
  EXPECT_EQ(started[0]["params"]["level_number"], 2);
  EXPECT_EQ(started[0]["params"]["level_name"], "Shop");
  EXPECT_EQ(Logged(world, "eventlog", "level_start").size(), 1u);
  EXPECT_TRUE(Logged(world, "metrics", "Buy").empty()) << "opening an area spawns no zone to report";

  // The rating can wait: the player closes the window and goes shopping in the new area.
  RateUs()->CloseRateUs();
  play.Stand(1.0f);
  ASSERT_TRUE(play.WalkToZone(shelf.get()));
  ASSERT_TRUE(play.StandUntil([&shelf] { return !shelf; }, 60.0f));
  play.Stand(0.5f);
  const auto buys = Logged(world, "metrics", "Buy");
  ASSERT_EQ(buys.size(), 1u);
  const engine::Json& p = buys[0]["params"];
  EXPECT_EQ(p["Name"].get<std::string>().rfind(shelfName + "_", 0), 0u) << p["Name"];
  EXPECT_EQ(p["Cost"], kShelfPrice);
  EXPECT_EQ(p["Remains money"], play.player()->GetMoney());
  EXPECT_EQ(p["Paid with"], "Money");
  const auto textForm = Logged(world, "eventlog", "Buy");
  ASSERT_EQ(textForm.size(), 1u);
  EXPECT_EQ(textForm[0]["params"]["Cost"], std::to_string(kShelfPrice)) << "every value is text there";
  EXPECT_TRUE(play.SaveRecordingIfAsked("open-area-2"));
}

// Coming back to a shop whose second area was opened before replays that purchase while the
// scene wakes: no rating is asked for and nothing is reported again.
TEST_F(PlayedRunEventsTest, AReplayedPurchaseAsksNothing) {
  auto bought = FirstArea();
  bought.push_back(static_cast<std::int32_t>(kOpenArea2));
  SaveWriter::SetBoughtZones(bought);
  ASSERT_TRUE(play.Start());
  play.Stand(1.5f);
  EXPECT_FALSE(RateUsShown());
  EXPECT_TRUE(Logged(world, "metrics", "Buy").empty());
}

}  // namespace
