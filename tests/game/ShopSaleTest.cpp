#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/characters/CustomerBOT.h"
#include "game/characters/CustomerSpawner.h"
#include "game/characters/Player.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/CashMachineMarker.h"
#include "game/shop/ShelfMarker.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ZonesRegistry.h"
#include "tests/game/ShopSoak.h"

namespace {

using shopplay::RegisteredZoneWith;

int SavedShelfCount() {
  int total = 0;
  for (const auto& [position, count] : SaveLoader::GetToysOnShelfs()) total += count;
  return total;
}

// A sale in a shop past its tutorial, played on the real scenes from a stocked shelf: a regular
// customer comes in, takes its toys, pays at the till while the player stands there and goes;
// the player walks off with the money. The store and the shop's books agree with what happened.
TEST(ShopSaleTest, AShelvedToyIsSoldToACustomerWhoPaysAtTheStaffedTill) {
  engine::testing::World world;
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(play.Start());
  // The tutorial's chain: the blue shelf, the cash desk and the blue line, making the free
  // blue toy (catalogue id 0).
  SaveWriter::SetBoughtZones({0, 1, 2});
  SaveWriter::SetBoughtToys({0});
  shopplay::ShopSoak::WriteTutorialDone();
  ASSERT_TRUE(play.Restart());
  ZoneREF* shelfZone = RegisteredZoneWith<ShelfMarker>();
  ASSERT_TRUE(shelfZone);
  // The shelf stocked by an earlier visit: a restart puts its toys back.
  SaveWriter::SetToysOnShelfs({{shelfZone->Index(), 6}});
  ASSERT_TRUE(play.Restart());
  ASSERT_NE(CustomerSpawner::Instance, nullptr);
  EXPECT_TRUE(CustomerSpawner::Instance->SpawningEnabled()) << "regular customers after the tutorial";
  auto* shelf = dynamic_cast<StorageZone*>(RegisteredZoneWith<ShelfMarker>());
  ZoneREF* till = RegisteredZoneWith<CashMachineMarker>();
  ASSERT_TRUE(shelf && till);
  shopplay::ShopSoak books(play, 1);
  books.Begin();
  const int takingsBefore = CustomerSpawner::Instance->MoneyTakenFromCustomers();
  const int shelved = shelf->Count();
  EXPECT_EQ(shelved, 6);
  const engine::Vector3 shelfAt = shelf->transform()->position();

  const engine::Vector3 tillAt = till->transform()->position();
  ASSERT_TRUE(play.WalkAlong({engine::Vector3{shelfAt.x, 0, tillAt.z - 1.5f}, tillAt}));
  ASSERT_TRUE(play.StandUntil([] { return !CustomerSpawner::Instance->Customers().empty(); }, 15.0f));
  engine::Ref<CustomerBOT> customer(CustomerSpawner::Instance->Customers().front());
  const std::size_t wanted = customer->FullShoppingList().size();
  ASSERT_TRUE(play.StandUntil([&customer] { return !customer || customer->Leaving(); }, 60.0f))
      << "served and on its way out";
  const int paid = CustomerSpawner::Instance->MoneyTakenFromCustomers() - takingsBefore;
  EXPECT_GT(paid, 0);
  ASSERT_TRUE(play.StandUntil([till] { return till->GetComponent<StorageZone>()->Count() == 0; }, 20.0f))
      << "the player standing at the till collects";
  ASSERT_TRUE(play.StandUntil([&customer] { return !customer; }, 30.0f)) << "out through the door";
  ASSERT_TRUE(books.Settle());

  EXPECT_LE(shelf->Count(), shelved - static_cast<int>(wanted)) << "the customer's toys left the shelf";
  EXPECT_EQ(SavedShelfCount(), shelf->Count()) << "a restart brings back no sold toy";
  EXPECT_EQ(SaveLoader::GetCashMachine(till->Index()), 0);
  EXPECT_EQ(SaveLoader::GetPlayerMoney(), play.player()->GetMoney());
  const shopplay::MoneyBooks result = books.Books();
  EXPECT_EQ(result.Discrepancy(), 0) << result.Describe();
  EXPECT_GE(result.earned, paid);
  EXPECT_TRUE(play.SaveRecordingIfAsked("shop-sale"));
}

}  // namespace
