#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "game/characters/CarrierBOT.h"
#include "game/characters/CarrierSpawner.h"
#include "game/characters/FSM_TAKE.h"
#include "game/shop/InstantBotSpawnerAfterBuy.h"
#include "game/shop/ShelfMarker.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ToyBasketMarker.h"
#include "game/shop/ZonesRegistry.h"
#include "tests/game/characters/BotFixture.h"
#include "tests/game/shop/ZoneFixture.h"

namespace {

// Shelves and baskets on a floor, registered as the shop registers them; carriers come from
// the real template through the spawner.
struct CarrierShop {
  explicit CarrierShop(engine::testing::World& w) : world(w), zones(w), bots(w, 40.0f) {
    carrierTemplate = engine::Template::Load("templates/Carrier.json")->root()->GetComponent<CarrierBOT>();
    parent = bots.Point({0, 0, 0}, "Carriers");
    spawner = std::make_unique<CarrierSpawner>(carrierTemplate, parent);
  }
  StorageZone* Shelf(PortableType kind, engine::Vector3 at, int places, int stock, int area = 1) {
    auto* shelf = zones.Zone<StorageZone>(places, kind, at, false);
    auto* marker = shelf->gameObject()->AddComponent<ShelfMarker>();
    marker->_pointToPickFromBot.Reset(bots.Point(at + engine::Vector3{0, 0, -1.5f}));
    shelf->_areaNumber = area;
    shelf->Init(false);
    registry.Register(shelf);
    Stock(shelf, stock);
    return shelf;
  }
  StorageZone* Basket(PortableType kind, engine::Vector3 at, int stock) {
    auto* basket = zones.Zone<StorageZone>(8, kind, at, false);
    basket->gameObject()->AddComponent<ToyBasketMarker>();
    basket->Init(false);
    registry.Register(basket);
    Stock(basket, stock);
    return basket;
  }
  void Stock(StorageZone* zone, int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(zone->Put(zones.Toy(zone->PortableType, 10), true));
  }
  CarrierBOT* Hire(engine::Vector3 at, int area = 1) { return spawner->SpawnCarrier(bots.Point(at), area); }
  // Runs `seconds` and gives the most the carrier held at once.
  int RunWatching(CarrierBOT* carrier, float seconds) {
    int most = 0;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      world.Step();
      most = std::max(most, carrier->stack()->Count());
    }
    return most;
  }

  engine::testing::World& world;
  ZoneFixture zones;
  BotFixture bots;
  ZonesRegistry registry;
  CarrierBOT* carrierTemplate;
  engine::Transform* parent;
  std::unique_ptr<CarrierSpawner> spawner;
};

// A hired carrier stands where it was made, under the carriers' parent, with its start speed
// and capacity; the spot's zone makes one for its own area through the scene's spawner.
TEST(CarrierBotTest, SpawnerHiresUnderTheParentWithStartStats) {
  engine::testing::World world;
  CarrierShop shop(world);
  CarrierBOT* first = shop.Hire({4, 0, 2}, 2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform()->parent(), shop.parent);
  EXPECT_NEAR(engine::Vector3::Distance(first->transform()->position(), {4, 0, 2}), 0.0f, 1e-4f);
  EXPECT_EQ(first->areaNumber(), 2);
  EXPECT_FLOAT_EQ(first->_meshAgent->speed, CarrierBOT::kStartSpeed);
  EXPECT_EQ(first->stack()->Capacity(), CarrierBOT::kStartCapacity);
  EXPECT_TRUE(first->_stateMachine->enabled());

  auto* spotObject = engine::Instantiate(engine::Template::Load("templates/shop/zones/CarrierSpawner.json"),
                                         shop.bots.Point({-4, 0, 2}));
  auto* spot = spotObject->GetComponent<InstantBotSpawnerAfterBuy>();
  spot->_areaNumber = 3;
  spot->Init(true);
  ASSERT_EQ(shop.spawner->carriers().size(), 2u);
  EXPECT_EQ(shop.spawner->carriers()[1]->areaNumber(), 3);
  world.RunFor(3.5f);
  EXPECT_TRUE(shop.spawner->carriers()[1]) << "the carrier outlives its spot";
}

// How much a carrier fetches: what the shelf has room for, at most what its hands hold; it
// keeps coming back until the shelf is full, and leaves other areas' shelves alone.
TEST(CarrierBotTest, FetchesWhatFitsAndRefillsUntilFull) {
  struct Case {
    int places, stock, expectMost;
  };
  for (Case c : {Case{4, 2, 2}, Case{5, 0, 3}}) {
    SCOPED_TRACE(testing::Message() << c.places - c.stock << " free slots");
    engine::testing::World world;
    CarrierShop shop(world);
    auto* shelf = shop.Shelf(PortableType::RedToy, {-6, 0, 0}, c.places, c.stock);
    auto* elsewhere = shop.Shelf(PortableType::RedToy, {6, 0, -6}, 4, 0, 2);
    auto* basket = shop.Basket(PortableType::RedToy, {6, 0, 4}, 8);
    CarrierBOT* carrier = shop.Hire({0, 0, 0});
    int most = shop.RunWatching(carrier, 40.0f);
    EXPECT_EQ(most, c.expectMost);
    EXPECT_TRUE(shelf->IsFull());
    EXPECT_EQ(basket->Count(), 8 - (c.places - c.stock));
    EXPECT_EQ(elsewhere->Count(), 0);
    EXPECT_EQ(carrier->stack()->Count(), 0);
  }
}

// A capacity upgrade reaches the carrier's stack at once, also while it waits at a basket that
// runs short: it waits there for the line to bring more and leaves with the larger load.
TEST(CarrierBotTest, CapacityUpgradeWhileTakingAndWaitingAtAnEmptyBasket) {
  engine::testing::World world;
  CarrierShop shop(world);
  auto* shelf = shop.Shelf(PortableType::BlueToy, {-6, 0, 0}, 8, 0);
  auto* basket = shop.Basket(PortableType::BlueToy, {6, 0, 4}, 1);
  CarrierBOT* carrier = shop.Hire({0, 0, 0});
  shop.RunWatching(carrier, 15.0f);
  EXPECT_EQ(carrier->stack()->Count(), 1) << "waiting at the basket";
  EXPECT_EQ(shelf->Count(), 0);
  carrier->stats()->SetStackCapacity(5);
  carrier->stats()->SetMoveSpeed(3.5f);
  EXPECT_EQ(carrier->stack()->Capacity(), 5);
  EXPECT_FLOAT_EQ(carrier->_meshAgent->speed, 3.5f);
  shop.Stock(basket, 6);
  int most = shop.RunWatching(carrier, 20.0f);
  EXPECT_EQ(most, 5);
  EXPECT_EQ(shelf->Count(), 5);
  EXPECT_EQ(carrier->stack()->Count(), 2) << "back at the basket for the last 3";
}

// The basket is the one nearest to where the carrier stands when it picks the shelf; a shelf
// with no basket of its kind sends it back to checking (it stays put) until one appears.
TEST(CarrierBotTest, NearestBasketAndNoBasketOfTheKind) {
  engine::testing::World world;
  CarrierShop shop(world);
  auto* shelf = shop.Shelf(PortableType::GreenToy, {-6, 0, 0}, 4, 0);
  shop.Basket(PortableType::RedToy, {1, 0, 1}, 8);
  CarrierBOT* carrier = shop.Hire({0, 0, 0});
  shop.RunWatching(carrier, 5.0f);
  EXPECT_LT(engine::Vector3::Distance(carrier->transform()->position(), {0, 0, 0}), 0.2f);
  EXPECT_EQ(carrier->stack()->Count(), 0);

  auto* far = shop.Basket(PortableType::GreenToy, {12, 0, 6}, 8);
  auto* near = shop.Basket(PortableType::GreenToy, {-4, 0, 6}, 8);
  shop.RunWatching(carrier, 1.5f);
  EXPECT_EQ(carrier->_stateMachine->GetBehaviour<FSM_TAKE>()->_storageZoneToTake.get(), near);
  shop.RunWatching(carrier, 30.0f);
  EXPECT_TRUE(shelf->IsFull());
  EXPECT_EQ(far->Count(), 8);
  EXPECT_EQ(near->Count(), 4);
}

}  // namespace
