#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "game/shop/GiftBoxWithToys.h"
#include "game/shop/GiftsZone.h"
#include "tests/game/shop/ZoneFixture.h"

namespace {

struct Table {
  explicit Table(ZoneFixture& f) {
    zone = f.Zone<GiftsZone>(3, PortableType::GiftBox, {4, 0, 0}, false);
    zone->_giftBoxPref.Reset(
        engine::Template::Load("templates/GiftBox.json")->root()->GetComponent<GiftBoxWithToys>());
    zone->_giftBoxPoint.Reset(f.world.Create("BoxPoint")->transform());
    zone->_timeToTake = 0.0f;
    zone->Init(false);
  }
  GiftsZone* zone;
};

struct Shopper {
  Shopper(ZoneFixture& f, std::initializer_list<int> costs) : wallet(1000) {
    stack = std::make_unique<PlayerItemStack>(f.Slots(4, {0, 1, 3}), 4, wallet, nullptr, false);
    for (int c : costs) stack->TryAddItem(f.Toy(PortableType::RedToy, c));
  }
  int Boxes() const {
    int n = 0;
    for (const auto& i : stack->Items()) n += i && i->portableType() == PortableType::GiftBox ? 1 : 0;
    return n;
  }
  Wallet wallet;
  std::unique_ptr<PlayerItemStack> stack;
};

// A staffed table packs the taker's toys into a box worth 1.2 times them (truncated), on the
// real-time steps of the packing, and hands the box to that customer.
TEST(GiftsZoneTest, PacksTheToysIntoABoxWorthMoreAndHandsItToTheirOwner) {
  struct Case {
    std::initializer_list<int> costs;
    int value;
  };
  for (const Case& c : {Case{{10, 15}, 30}, Case{{7, 7}, 16}}) {
    engine::testing::World world;
    ZoneFixture f(world);
    Table table(f);
    Shopper a(f, c.costs);
    table.zone->SetAttended();
    EXPECT_FALSE(table.zone->TakeInto(a.stack.get())) << "the first take starts the packing";
    EXPECT_TRUE(table.zone->IsPackingFor(a.stack.get()));
    world.RunFor(0.6f);
    EXPECT_EQ(a.stack->Count(), 1) << "one toy every 0.5 s, the first after 0.5 s";
    world.RunFor(2.0f);
    EXPECT_EQ(table.zone->Count(), 1) << "the closed box is on the table";
    ASSERT_TRUE(table.zone->TakeInto(a.stack.get()));
    ASSERT_EQ(a.Boxes(), 1);
    EXPECT_EQ(dynamic_cast<IValued*>(a.stack->Items()[0].get())->Value(), c.value);
    world.RunFor(1.0f);
    EXPECT_FALSE(table.zone->IsPacking());
  }
}

// Unstaffed, nothing is packed; a second customer waiting meanwhile never gets the first one's
// box, and its own packing starts once the table is free.
TEST(GiftsZoneTest, ABoxBelongsToTheCustomerWhoseToysAreInside) {
  engine::testing::World world;
  ZoneFixture f(world);
  Table table(f);
  Shopper a(f, {10}), b(f, {8, 8});
  EXPECT_FALSE(table.zone->TakeInto(a.stack.get()));
  EXPECT_FALSE(table.zone->IsPacking()) << "nobody at the table";
  table.zone->SetPlayerInside(true);
  table.zone->TakeInto(a.stack.get());
  table.zone->SetPlayerInside(false);  // the packing goes on after the player has left
  world.RunFor(0.1f);
  table.zone->TakeInto(b.stack.get());
  EXPECT_TRUE(table.zone->IsPackingFor(a.stack.get()));
  world.RunFor(2.0f);
  ASSERT_EQ(table.zone->Count(), 1);
  EXPECT_FALSE(table.zone->TakeInto(b.stack.get())) << "not b's box";
  EXPECT_EQ(b.Boxes(), 0);
  EXPECT_TRUE(table.zone->TakeInto(a.stack.get()));
  table.zone->SetAttended();
  world.RunFor(1.0f);
  table.zone->TakeInto(b.stack.get());
  EXPECT_TRUE(table.zone->IsPackingFor(b.stack.get()));
  world.RunFor(3.0f);
  EXPECT_TRUE(table.zone->TakeInto(b.stack.get()));
  EXPECT_EQ(b.Boxes(), 1);
}

}  // namespace
