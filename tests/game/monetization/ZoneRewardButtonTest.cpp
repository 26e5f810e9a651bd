/*
 * Checks that a reward button buys the zone it points to, and that it hides once that zone is
 * bought, by its own reward or in another way. The tests call OnReward and OnClick directly, so no
 * ad is played.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "game/framework/SaveLoader.h"
#include "game/monetization/ZoneRewardButton.h"
#include "game/shop/BuyZoneREF.h"
#include "tests/game/shop/ZonesFixture.h"

namespace {

using Refactoring::ads::ZoneRewardButton;

class ZoneRewardButtonTest : public ::testing::Test {
 protected:
  ZoneRewardButtonTest() : zones(world) {
    zone = zones.AddBuyZone(100);
    zones.AddBuyZone(100);
    zones.Compose();
    auto* go = world.Create("RewardButton");
    // The object stays inactive until the button knows its zone. A button that is switched on
    // without a living zone hides itself, as the last test shows.
    go->SetActive(false);
    go->AddComponent<engine::Button>();
    button = go->AddComponent<ZoneRewardButton>();
    button->_buyZone.Reset(zone);
    go->SetActive(true);
  }
  engine::testing::World world;
  ZonesFixture zones;
  BuyZoneREF* zone = nullptr;
  ZoneRewardButton* button = nullptr;
};

TEST_F(ZoneRewardButtonTest, TheRewardBuysTheZone) {
  // Watches the zone without keeping it alive, so it turns false when the purchase destroys the
  // zone.
  engine::Ref<BuyZoneREF> alive(zone);
  button->OnReward();
  world.Step();
  EXPECT_FALSE(alive);
  EXPECT_EQ(SaveLoader::GetBoughtZones(), std::vector<std::int32_t>{0});
  EXPECT_FALSE(button->gameObject()->activeSelf());
}

// Bought with money while the ad ran: the button goes, and the late reward changes nothing.
TEST_F(ZoneRewardButtonTest, AZoneBoughtOtherwiseHidesTheButtonAndALateRewardIsIgnored) {
  zone->CompleteZone(false, true);
  EXPECT_FALSE(button->gameObject()->activeSelf());
  world.Step();
  // The zone is gone by now, so both calls run against an empty reference. The saved list must
  // still hold index 0 just once.
  button->OnReward();
  button->OnClick();
  world.Step();
  EXPECT_EQ(SaveLoader::GetBoughtZones(), std::vector<std::int32_t>{0});
  // Shown again after its zone is gone, it hides itself.
  button->gameObject()->SetActive(true);
  EXPECT_FALSE(button->gameObject()->activeSelf());
}

}  // namespace
