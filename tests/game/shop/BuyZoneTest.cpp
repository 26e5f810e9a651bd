#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/BuyZoneREF.h"
#include "game/shop/Money.h"
#include "tests/game/shop/ZonesFixture.h"

namespace {

class BuyZoneTest : public ::testing::Test {
 protected:
  BuyZoneTest() : zones(world) {}

  // Every bill's value as it leaves for the zone, extra included.
  std::vector<int> RecordBills(BuyZoneREF* zone) {
    zone->Container()->ItemPlaced.AddLambda(
        [this](Item* item, engine::Transform*) { sent.push_back(static_cast<Money*>(item)->value()); }, zone);
    return {};
  }
  static std::string Label(BuyZoneREF* zone) { return zone->_containerZoneVisual->_countText->text(); }

  engine::testing::World world;
  ZonesFixture zones;
  std::vector<int> sent;
};

// Bills of 5 into a price of 100: each bill after the first carries a tenth of what the visit
// has paid, the thirteenth overpays by 13, which goes back to the wallet, and the zone is bought
// when that last bill lands.
TEST_F(BuyZoneTest, BillsCarryAGrowingExtraAndTheOverpaymentComesBack) {
  auto* next = world.Create("Next");
  next->SetActive(false);
  BuyZoneREF* zone = zones.AddBuyZone(100, nullptr, {next});
  zones.Compose();
  engine::Ref<BuyZoneREF> alive(zone);
  RecordBills(zone);
  EXPECT_EQ(Label(zone), "100");

  zone->OnPlayerEnter(&zones.playerStack);
  world.RunFor(0.75f);
  EXPECT_EQ(sent, (std::vector<int>{5, 5, 6, 6, 7, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(zone->RemainingToSend(), -13);
  EXPECT_EQ(zones.wallet.Balance(), 1000 - 113 + 13);
  EXPECT_TRUE(alive);
  world.RunFor(0.5f);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(next->activeSelf());
  EXPECT_EQ(SaveLoader::GetBoughtZones(), std::vector<std::int32_t>{0});
}

// A visit's acceleration restarts at the next entry, and leaving saves what is still owed
// even when the player walked off between two puts.
TEST_F(BuyZoneTest, LeavingSavesTheRemainingPriceAndTheExtraStartsAgain) {
  BuyZoneREF* zone = zones.AddBuyZone(1000);
  zones.Compose();
  RecordBills(zone);
  zone->OnPlayerEnter(&zones.playerStack);
  world.RunFor(0.12f);
  zone->OnPlayerExit();
  ASSERT_EQ(sent, (std::vector<int>{5, 5, 6}));
  EXPECT_EQ(SaveLoader::GetZonesCosts().at(0), 1000 - 16);
  world.RunFor(0.5f);
  EXPECT_EQ(Label(zone), "984");
  sent.clear();
  zone->OnPlayerEnter(&zones.playerStack);
  world.RunFor(0.06f);
  zone->OnPlayerExit();
  EXPECT_EQ(sent.front(), 5);
}

TEST_F(BuyZoneTest, APartlyPaidZoneResumesAtItsSavedPrice) {
  SaveWriter::SetZoneCost(0, 30);
  BuyZoneREF* zone = zones.AddBuyZone(100);
  zones.Compose();
  engine::Ref<BuyZoneREF> alive(zone);
  EXPECT_EQ(Label(zone), "30");
  EXPECT_EQ(zone->DisplayRemaining(), 30);
  RecordBills(zone);
  zone->OnPlayerEnter(&zones.playerStack);
  world.RunFor(1.0f);
  EXPECT_EQ(sent, (std::vector<int>{5, 5, 6, 6, 7, 7}));
  EXPECT_FALSE(alive);
  EXPECT_EQ(zones.wallet.Balance(), 1000 - 30);
}

// Bought outright (by an ad) while bills are in the air: the bills go back to the pool at face
// value instead of going down with the zone, and nothing they would have done happens.
TEST_F(BuyZoneTest, BillsInTheAirWhenTheZoneIsBoughtGoBackToThePool) {
  BuyZoneREF* zone = zones.AddBuyZone(100);
  zones.Compose();
  std::vector<engine::Ref<Money>> flying;
  zone->Container()->ItemPlaced.AddLambda(
      [&flying](Item* item, engine::Transform*) { flying.emplace_back(static_cast<Money*>(item)); }, zone);
  zone->OnPlayerEnter(&zones.playerStack);
  world.RunFor(0.12f);
  ASSERT_EQ(flying.size(), 3u);
  zone->CompleteZone(false, true);
  zone->CompleteZone(false, true);
  world.RunFor(0.5f);
  for (const auto& bill : flying) {
    ASSERT_TRUE(bill);
    EXPECT_TRUE(zones.shop.InPool(bill.get()));
  }
  EXPECT_EQ(SaveLoader::GetBoughtZones(), std::vector<std::int32_t>{0});
}

}  // namespace
