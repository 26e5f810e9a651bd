/*
 * Checks how the registry lists zones, numbers them and answers searches. Zones are built by the
 * shop fixture and mostly registered by hand, so each test sets the registration order that
 * decides list positions, ties and the order of results. Marker components, not the zone class,
 * decide what counts as a shelf.
 */
#include "game/shop/ZonesRegistry.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/World.h"
#include "game/shop/StorageZone.h"
#include "tests/game/shop/ZoneFixture.h"

namespace {

// Stands for the shop's shelf marker: its presence makes a zone a shelf.
class TestShelfMarker : public engine::Behaviour {};

class ZonesRegistryTest : public ::testing::Test {
 protected:
  // The zone is left uninitialised; these tests only need its type, area, marker and place.
  StorageZone* Shelf(PortableType type, int area, engine::Vector3 at) {
    auto* zone = shop.Zone<StorageZone>(2, type, at, false);
    zone->_areaNumber = area;
    zone->gameObject()->AddComponent<TestShelfMarker>();
    return zone;
  }
  engine::testing::World world;
  ZoneFixture shop{world};
  // Constructing it makes it ZonesRegistry::Instance. It is declared last, so it is destroyed
  // before the zones' world.
  ZonesRegistry registry;
};

TEST_F(ZonesRegistryTest, RegistersInOrderGivingEachZoneItsPositionAndCountsByType) {
  EXPECT_EQ(ZonesRegistry::Instance, &registry);
  auto* a = shop.Zone<StorageZone>(2, PortableType::RedToy, {1, 0, 0}, false);
  auto* b = shop.Zone<StorageZone>(2, PortableType::RedToy, {2, 0, 0}, false);
  a->_typeZone = ZoneType::CashMachine;
  b->_typeZone = ZoneType::CashMachine;
  std::vector<ZoneREF*> announced;
  auto sub = registry.ZoneRegistered.AddLambda([&](ZoneREF* z) { announced.push_back(z); });
  // Connected before the Init calls, since initialising a zone raises ZoneInitialized and that is
  // the only way a and b get registered here.
  auto attach = ZoneREF::ZoneInitialized.AddLambda([this](ZoneREF* z) { registry.Register(z); });
  a->Init(false);
  b->Init(false);
  EXPECT_EQ(a->Index(), 0);
  EXPECT_EQ(b->Index(), 1);
  EXPECT_EQ(announced, (std::vector<ZoneREF*>{a, b}));
  EXPECT_EQ(registry.CountOfType(ZoneType::CashMachine), 2);
  EXPECT_EQ(registry.CountOfType(ZoneType::GiftBox), -1);  // never registered: not 0
  registry.Unregister(a);
  EXPECT_EQ(registry.CountOfType(ZoneType::CashMachine), 2);  // counts never go down
  EXPECT_EQ(registry.Zones().size(), 1u);
}

TEST_F(ZonesRegistryTest, AZoneRegisteredTwiceIsListedTwiceAndLeavesOnceAtATime) {
  auto* a = shop.Zone<StorageZone>(2, PortableType::RedToy);
  auto* b = shop.Zone<StorageZone>(2, PortableType::RedToy);
  registry.Register(a);
  registry.Register(b);
  registry.Register(a);
  // The list is a, b, a; the earliest entry of a goes, which leaves b, a.
  registry.Unregister(a);
  ASSERT_EQ(registry.Zones().size(), 2u);
  EXPECT_EQ(registry.Zones()[0].get(), b);
  EXPECT_EQ(registry.Zones()[1].get(), a);
  registry.Unregister(shop.Zone<StorageZone>(1, PortableType::RedToy));  // not listed: no change
  EXPECT_EQ(registry.Zones().size(), 2u);
}

TEST_F(ZonesRegistryTest, NearestAndFindAllFollowRegistrationOrderAndSkipDestroyedZones) {
  auto* from = world.Create("From")->transform();
  auto* near1 = shop.Zone<StorageZone>(1, PortableType::RedToy, {3, 0, 0});
  auto* far = shop.Zone<StorageZone>(1, PortableType::RedToy, {9, 0, 0});
  auto* near2 = shop.Zone<StorageZone>(1, PortableType::RedToy, {-3, 0, 0});
  auto* gone = shop.Zone<StorageZone>(1, PortableType::RedToy, {1, 0, 0});
  // The far zone goes in first, so the list order differs from the order by distance and FindAll
  // can be seen to follow the list.
  for (ZoneREF* z : std::vector<ZoneREF*>{far, near1, near2, gone}) registry.Register(z);
  // At distance 1 this zone would beat near1 at 3, so Nearest returns the right one only if
  // destroyed zones are passed over.
  engine::Object::DestroyImmediate(gone->gameObject());
  auto any = [](ZoneREF*) { return true; };
  EXPECT_EQ(registry.Nearest(from, any), near1);  // tie with near2: the earlier registered
  EXPECT_EQ(registry.Nearest(from, [&](ZoneREF* z) { return z == far; }), far);
  EXPECT_EQ(registry.Nearest(from, [](ZoneREF*) { return false; }), nullptr);
  EXPECT_EQ(registry.FindAll(any), (std::vector<ZoneREF*>{far, near1, near2}));
  EXPECT_EQ(registry.Zones().size(), 4u);  // its place stays taken
}

TEST_F(ZonesRegistryTest, AnyOfClassWantsTheExactClass) {
  registry.Register(shop.Zone<StorageZone>(1, PortableType::RedToy));
  EXPECT_TRUE(registry.AnyOfClass<StorageZone>());
  EXPECT_FALSE(registry.AnyOfClass<ContainerZoneREF>());
  // ZoneREF is a base of StorageZone, yet asking for it finds nothing: a derived zone does not
  // count as its base.
  EXPECT_FALSE(registry.AnyOfClass<ZoneREF>());
}

TEST_F(ZonesRegistryTest, ShelvesByAreaAndByColour) {
  auto* red1 = Shelf(PortableType::RedToy, 1, {1, 0, 0});
  auto* blue1 = Shelf(PortableType::BlueToy, 1, {2, 0, 0});
  auto* red2 = Shelf(PortableType::RedToy, 2, {3, 0, 0});
  auto* basket = shop.Zone<StorageZone>(2, PortableType::RedToy);  // no marker: not a shelf
  // The basket stands between the shelves and shares red1's colour, so a search that ignored the
  // marker would pick it up.
  for (ZoneREF* z : std::vector<ZoneREF*>{red1, basket, blue1, red2}) registry.Register(z);
  EXPECT_EQ(registry.ShelvesInArea<TestShelfMarker>(1), (std::vector<StorageZone*>{red1, blue1}));
  EXPECT_EQ(registry.ShelvesInArea<TestShelfMarker>(3), (std::vector<StorageZone*>{}));
  EXPECT_EQ(registry.RandomShelfOfType<TestShelfMarker>(PortableType::BlueToy), blue1);
  EXPECT_EQ(registry.RandomShelfOfType<TestShelfMarker>(PortableType::GreenToy), nullptr);
  bool seen1 = false, seen2 = false;
  // The pick is random, so it is repeated until missing a shelf is practically impossible: with
  // even odds, 64 draws all hit the same one of two shelves with a chance of 2 in 2^64.
  for (int i = 0; i < 64; ++i) {
    StorageZone* s = registry.RandomShelfOfType<TestShelfMarker>(PortableType::RedToy);
    seen1 = seen1 || s == red1;
    seen2 = seen2 || s == red2;
    EXPECT_TRUE(s == red1 || s == red2);
  }
  EXPECT_TRUE(seen1 && seen2);
}

TEST_F(ZonesRegistryTest, ANewRegistryTakesThePlace) {
  {
    // Replaces the fixture's registry as Instance while that one is still alive.
    ZonesRegistry reloaded;
    EXPECT_EQ(ZonesRegistry::Instance, &reloaded);
  }
  // Destroying the newer registry clears Instance; the fixture's registry, though still there,
  // does not get the place back.
  EXPECT_EQ(ZonesRegistry::Instance, nullptr);
}

}  // namespace
