/*
 * Plays one purchase through ShopPlay and compares the world before and after it. The first active
 * buy zone in the root's list is picked, the player walks onto it and stands until the zone object
 * is destroyed. Price, balance and registry size are read before the walk, because buying changes
 * them and takes the zone away.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/characters/Player.h"
#include "game/framework/SaveLoader.h"
#include "game/shop/BuyZoneEffector.h"
#include "game/shop/BuyZoneREF.h"
#include "game/shop/ZonesCompositeRoot.h"
#include "game/shop/ZonesRegistry.h"
#include "tests/game/ShopPlay.h"

namespace {

// A new player's first purchase, played on the real scenes with the joystick: the player walks
// onto the buy zone that a fresh shop shows first, stands there until it is paid, and the
// purchase is saved and unlocks what comes next.
TEST(FirstBuyTest, ANewPlayerWalksOntoTheFirstBuyZoneAndBuysIt) {
  engine::testing::World world;
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(play.Start());
  ZonesCompositeRoot* zones = play.zones();
  ASSERT_NE(zones, nullptr);
  BuyZoneREF* first = nullptr;
  int position = -1;
  // The index is kept because the save lists bought zones by their place in _zones: if the first
  // active one is at 0, the save must read {0}.
  for (std::size_t i = 0; i < zones->_zones.size() && !first; ++i)
    if (auto* buy = dynamic_cast<BuyZoneREF*>(zones->_zones[i].get());
        buy && buy->gameObject()->activeInHierarchy()) {
      first = buy;
      position = static_cast<int>(i);
    }
  ASSERT_NE(first, nullptr) << "a fresh shop shows a buy zone";
  const int price = first->_zoneCost;
  const int startMoney = play.player()->GetMoney();
  ASSERT_GE(startMoney, price) << "the first zone is affordable from the start money";
  BuyZoneEffector* effector = first->_zoneEffector.get();
  ASSERT_NE(effector, nullptr);
  // A copy, so the list can still be walked once the zone is gone.
  std::vector<engine::Ref<engine::GameObject>> revealed = effector->_objectsToShow;
  const std::size_t registered = zones->registry()->FindAll([](ZoneREF*) { return true; }).size();
  // The Ref turns false when the zone is destroyed, which the raw pointer cannot show; first must
  // not be dereferenced after the wait.
  engine::Ref<BuyZoneREF> zone(first);

  ASSERT_TRUE(play.WalkToZone(first));
  ASSERT_TRUE(play.StandUntil([&zone] { return !zone; }, 30.0f))
      << "bought and gone while the player stands in it";
  play.Stand(0.5f);

  EXPECT_EQ(SaveLoader::GetBoughtZones(), (std::vector<std::int32_t>{position}));
  EXPECT_EQ(SaveLoader::GetPlayerMoney(), startMoney - price);
  EXPECT_EQ(play.player()->GetMoney(), startMoney - price);
  EXPECT_GT(zones->registry()->FindAll([](ZoneREF*) { return true; }).size(), registered)
      << "the unlocked zone is in the scene and registered";
  for (const auto& obj : revealed) {
    ASSERT_TRUE(obj);
    EXPECT_TRUE(obj->activeInHierarchy()) << obj->name();
  }
  EXPECT_TRUE(play.SaveRecordingIfAsked("first-buy"));
}

}  // namespace
