/*
 * Drives the analytics facade inside a simulated world and checks what reaches its two
 * destinations, the metrics service and the event log. The fixture builds the facade and
 * initialises it; a test then reports an area, a purchase or a free-form event and reads the
 * recorded calls back through the services' recorders. Level events leave about a second after the
 * request, so those tests must run the world past that wait before they count. Buy events are read
 * at once, and their totals come from the player's wallet and the running clock at the moment of
 * sending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "game/characters/Player.h"
#include "game/framework/SaveKeys.h"
#include "game/monetization/Analytics.h"
#include "game/shop/NewArea.h"
#include "game/shop/Wallet.h"
#include "game/shop/ZoneREF.h"
#include "game/shop/ZonesRegistry.h"
#include "platform/EventLogService.h"
#include "platform/MetricsService.h"
#include "platform/PlayerPrefs.h"

namespace platform {
// Lets a failed comparison show the parameters.
inline void PrintTo(const EventParams& params, std::ostream* os) {
  // The variant index is printed after the text because two values can look alike and still
  // compare unequal: the number 7 and the text "7" differ only in that index.
  for (const auto& [k, v] : params) *os << k << "=" << EventValueText(v) << "(" << v.index() << ") ";
}
}  // namespace platform

namespace {

using engine::LogLevel;
using platform::EventParams;
using Refactoring::analytics::Analytics;
using Refactoring::analytics::FirebaseEvents;
using Refactoring::analytics::ZonePayment;

class AnalyticsTest : public ::testing::Test {
 protected:
  AnalyticsTest() {
    auto* go = world.Create("Analytics");
    analytics = go->AddComponent<Analytics>();
    // Set before Init, so the facade has its event-log side in place from the first event on.
    analytics->_firebaseEvents.Reset(go->AddComponent<FirebaseEvents>());
    analytics->Init();
  }
  // Called without a name it returns events of different names in the order sent; the level tests
  // rely on that to find level_finish ahead of level_start in one list.
  static std::vector<platform::SdkCall> Metrics(const char* name = "") {
    return platform::MetricsService::Current().recorder().Calls("reportEvent", name);
  }
  static std::vector<platform::SdkCall> EventLog(const char* name = "") {
    return platform::EventLogService::Current().recorder().Calls("logEvent", name);
  }
  // For level events only: the lookup is dereferenced unchecked, and std::get throws if the number
  // was sent as anything but an int.
  static int LevelOf(const platform::SdkCall& c) { return std::get<int>(*c.params.Find("level_number")); }

  engine::testing::World world;
  Analytics* analytics = nullptr;
};

TEST_F(AnalyticsTest, SecondAreaFinishesTheFirstOneSecondLater) {
  // Reporting area 2 closes area 1, so a single call yields two events: level_finish with 2 - 1 =
  // 1, then level_start with 2.
  analytics->SetLevel(2);
  world.RunFor(0.9f);
  EXPECT_TRUE(Metrics().empty());
  // The flag stays down while a report is waiting and is up again once the pair has been sent, as
  // the last check shows.
  EXPECT_FALSE(analytics->canReport);
  world.RunFor(0.2f);
  auto sent = Metrics();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "level_finish");
  EXPECT_EQ(LevelOf(sent[0]), 1);
  EXPECT_EQ(sent[1].name, "level_start");
  EXPECT_EQ(LevelOf(sent[1]), 2);
  const EventParams start{{"level_number", 2},      {"level_name", "Untitled"}, {"level_count", 2},
                          {"level_diff", "normal"}, {"level_loop", 2},          {"level_random", false},
                          {"level_type", "normal"}, {"game_mode", "classic"}};
  // The whole set is compared, so an extra parameter, a missing one or a value of another kind
  // fails the test.
  EXPECT_EQ(sent[1].params, start);
  EventParams finish{{"level_number", 1},      {"level_name", "Untitled"},
                     {"level_count", 1},       {"level_diff", "normal"},
                     {"level_loop", 1},        {"level_random", false},
                     {"level_type", "normal"}, {"game_mode", "classic"},
                     {"result", "win"},        {"time", 0},
                     {"progress", 100},        {"continue", 0}};
  EXPECT_EQ(sent[0].params, finish);
  // Each level event is pushed out at once.
  EXPECT_EQ(platform::MetricsService::Current().recorder().Count("sendEventsBuffer"), 2);
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "Level finish"), 1);
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "Level start"), 1);
  EXPECT_TRUE(analytics->canReport);
}

TEST_F(AnalyticsTest, AnAreaOpeningForTheFirstTimeIsReported) {
  auto* go = world.Create("Area2");
  // The component is added while the object is off, so the area number is already set when
  // activation triggers the report.
  go->SetActive(false);
  go->AddComponent<NewArea>()->_areaNumber = 2;
  go->SetActive(true);
  world.RunFor(1.1f);
  ASSERT_EQ(Metrics().size(), 2u);
  EXPECT_EQ(LevelOf(Metrics()[0]), 1);
  EXPECT_EQ(LevelOf(Metrics()[1]), 2);
  go->SetActive(false);
  go->SetActive(true);  // reported once per installation
  world.RunFor(1.1f);
  EXPECT_EQ(Metrics().size(), 2u);
}

TEST_F(AnalyticsTest, LevelReportsWaitInRealTimeAndTakeTheNewestArea) {
  engine::Time::timeScale = 0.0f;  // a paused game still reports
  analytics->SetLevel(3);
  world.RunFor(0.5f);
  // This lands halfway through the first wait and doesn't restart it: the events are out 0.5 + 0.6
  // = 1.1 s after the first call, though only 0.6 s after the second. The number is read when the
  // wait ends, which gives finish 3 and start 4.
  analytics->SetLevel(4);
  world.RunFor(0.6f);
  auto sent = Metrics();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "level_finish");
  EXPECT_EQ(LevelOf(sent[0]), 3);
  EXPECT_EQ(LevelOf(sent[1]), 4);
  // Long enough for a second wait to run out, which shows that the two requests were merged into
  // one report.
  world.RunFor(1.5f);
  EXPECT_EQ(Metrics().size(), 2u);

  // Area 1 has no area before it to finish, so just a start is added: 2 + 1 = 3 events.
  analytics->SetLevel(1);
  world.RunFor(1.1f);
  ASSERT_EQ(Metrics().size(), 3u);
  EXPECT_EQ(Metrics()[2].name, "level_start");
  EXPECT_EQ(LevelOf(Metrics()[2]), 1);
}

// The buy zones and upgrades hand over what they are; the facade names it and adds the money
// the player has left.
TEST_F(AnalyticsTest, TypedBuysNameZonesByTheirRegistryCountAndReadThePlayersWallet) {
  auto wallet = std::make_shared<Wallet>(420);
  // The facade needs just the wallet from the player, so the other collaborators stay null.
  world.Create("Player")->AddComponent<Player>()->InitPlayer(wallet, nullptr, nullptr, nullptr);
  ZonesRegistry registry;
  auto zone = [&](const char* name, ZoneType type) {
    auto* z = world.Create(name)->AddComponent<ZoneREF>();
    z->_typeZone = type;
    return z;
  };
  ZoneREF* shelf = zone("BuyZoneShelf", ZoneType::ToysShelfBlue);
  ZoneREF* cash = zone("BuyZoneCash", ZoneType::CashMachine);
  // Only this zone is registered, not the two being bought. The blue shelf type therefore counts 1
  // and gives "BuyZoneShelf_1", while the cash machine type, with none registered, gives
  // "BuyZoneCash_-1".
  registry.Register(zone("ShelfBlue", ZoneType::ToysShelfBlue));
  analytics->SendZoneBuy(*shelf, 150);
  analytics->SendZoneBuy(*cash, 300, ZonePayment::RewardedAd);
  // The facade reads the balance when it sends and takes no cost off itself: both zone buys report
  // 420, and the upgrade after this line reports 420 - 20 = 400.
  wallet->AddMoney(-20);
  analytics->SendUpgradeBuy(UpgradeType::CarrierStack, 3, 90);
  const auto sent = Metrics("Buy");
  ASSERT_EQ(sent.size(), 3u);
  const std::vector<std::pair<std::string, int>> expected{
      {"BuyZoneShelf_1", 420}, {"BuyZoneCash_-1", 420}, {"CarrierStack_3", 400}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(std::get<std::string>(*sent[i].params.Find("Name")), expected[i].first);
    EXPECT_EQ(std::get<int>(*sent[i].params.Find("Remains money")), expected[i].second);
  }
  EXPECT_EQ(std::get<std::string>(*sent[1].params.Find("Paid with")), "Rewarded ad");
}

TEST_F(AnalyticsTest, BuyEventsNameTheItemAndTheTimeSinceStart) {
  world.RunFor(2.5f);
  analytics->SendZoneBuy("BuyZoneShelf", 1, 150);
  analytics->SendZoneBuy("BuyZoneCash", -1, 300, ZonePayment::RewardedAd);
  analytics->SendUpgradeBuy("PlayerSpeed", 2, 75);
  analytics->SendToyBuy(ToyName::BlueTeddy, PortableType::BlueToy, 40);
  auto sent = Metrics("Buy");
  ASSERT_EQ(sent.size(), 4u);
  const std::string total = std::get<std::string>(*sent[0].params.Find("Total time"));
  // Only the whole seconds are fixed; the fraction depends on how the 2.5 s were split into
  // frames.
  EXPECT_EQ(total.substr(0, 9), "00:00:02.");
  // No simulated time passes between the four sends, so the text saved by the last one still
  // equals the total in the first.
  EXPECT_EQ(platform::PlayerPrefs::GetString(SaveKeys::SpendTimeSpan), total);
  // No player exists in this test, so the remaining money is reported as 0.
  EXPECT_EQ(sent[0].params, (EventParams{{"Name", "BuyZoneShelf_1"},
                                         {"Cost", 150},
                                         {"Remains money", 0},
                                         {"Total time", total},
                                         {"Paid with", "Money"}}));
  EXPECT_EQ(std::get<std::string>(*sent[1].params.Find("Name")), "BuyZoneCash_-1");
  EXPECT_EQ(std::get<std::string>(*sent[1].params.Find("Paid with")), "Rewarded ad");
  // One fewer than the five parameters of a zone buy.
  EXPECT_EQ(sent[2].params.size(), 4u);
  EXPECT_EQ(std::get<std::string>(*sent[2].params.Find("Name")), "PlayerSpeed_2");
  EXPECT_EQ(std::get<int>(*sent[2].params.Find("Cost")), 75);
  EXPECT_EQ(std::get<std::string>(*sent[3].params.Find("Name")), "BlueTeddy_BlueToy");
  EXPECT_DOUBLE_EQ(analytics->spentTime, engine::Time::realtimeSinceStartupAsDouble);
}

// The metrics service keeps each value's kind; the event log only keeps text.
TEST_F(AnalyticsTest, TheEventLogGetsEveryValueAsText) {
  analytics->SendProductionStarted(PortableType::YellowToy);
  analytics->SendEvent("custom", {{"n", 7}, {"flag", true}, {"off", false}, {"s", "x"}});
  ASSERT_EQ(Metrics("Production started").size(), 1u);
  EXPECT_EQ(Metrics("Production started")[0].params, (EventParams{{"Conveyor type", "YellowToy"}}));
  auto logged = EventLog("custom");
  ASSERT_EQ(logged.size(), 1u);
  // Booleans become "True" and "False" with a capital letter, and text passes through unchanged.
  EXPECT_EQ(logged[0].params, (EventParams{{"n", "7"}, {"flag", "True"}, {"off", "False"}, {"s", "x"}}));
  EXPECT_EQ(EventLog("Production started").size(), 1u);
}

TEST_F(AnalyticsTest, ASecondFacadeLeavesTheFirst) {
  // Held through a Ref because the surplus component is gone after the step; the Ref then tests
  // false, where a raw pointer would dangle.
  engine::Ref<Analytics> other(world.Create("Other")->AddComponent<Analytics>());
  other->Init();
  world.Step();
  EXPECT_EQ(Analytics::Instance.get(), analytics);
  EXPECT_FALSE(other);
}

}  // namespace
