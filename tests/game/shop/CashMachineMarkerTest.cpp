/*
 * Tests a cash till's marker, which reports whether the till is attended and mirrors the zone's
 * bill count into the save and a popup. The fixture builds one three-slot money zone with index 4
 * and puts the marker on the same object, so the tests act on the zone and read the effect from
 * the marker or from SaveLoader.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/framework/SaveLoader.h"
#include "game/shop/CashMachineMarker.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ZoneVisual.h"
#include "tests/game/shop/ZoneFixture.h"

namespace {

class CashMachineMarkerTest : public ::testing::Test {
 protected:
  CashMachineMarkerTest() : shop(world) {
    // Wired before it wakes, as scene data is.
    auto* go = world.Create("Till");
    go->SetActive(false);
    till = go->AddComponent<StorageZone>();
    till->_typeZone = ZoneType::CashMachine;
    till->PortableType = PortableType::Money;
    till->_places = shop.Slots(3);
    till->_zoneVisual.Reset(go->AddComponent<ZoneVisual>());
    till->SetIndex(4);
    marker = go->AddComponent<CashMachineMarker>();
    marker->_cashMachineZone.Reset(till);
    auto* popup = world.Create("FullPopup");
    popup->SetActive(false);
    marker->_fullCashPopup.Reset(popup->transform());
    go->SetActive(true);
    till->Init(false);
  }
  bool PopupShown() const { return marker->_fullCashPopup->gameObject()->activeSelf(); }

  // Declared before shop because members are built in this order and shop's constructor takes the
  // world.
  engine::testing::World world;
  ShopFixture shop;
  StorageZone* till = nullptr;
  CashMachineMarker* marker = nullptr;
};

TEST_F(CashMachineMarkerTest, UnstaffedTillIsAttendedExactlyWhileThePlayerStandsInIt) {
  ItemStack stack(shop.Slots(2), 2, false);
  auto* player = world.Create("Player")->AddComponent<ZoneTestPlayer>();
  player->stack = &stack;
  EXPECT_FALSE(marker->IsAttended());
  till->PlayerEntered(player);
  EXPECT_TRUE(marker->IsAttended());
  till->PlayerLeft();
  EXPECT_FALSE(marker->IsAttended());
  // No player is inside by now, so this call alone makes the till attended.
  marker->SetAttended();
  EXPECT_TRUE(marker->IsAttended());
}

// Every bill counted is saved under the till's index; a full till shows its popup, and one bill
// taken out hides it at once. A bill merged into a full till changes no count.
TEST_F(CashMachineMarkerTest, CountsAreSavedAndAFullTillShowsItsPopup) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(till->Put(shop.Bill(), true));
  EXPECT_EQ(SaveLoader::GetCashMachine(4), 3);
  EXPECT_TRUE(PopupShown());
  world.RunFor(0.6f);
  EXPECT_NEAR(marker->_fullCashPopup->localScale().x, 1.0f, 1e-4f);
  // Three slots are taken, so this fourth Put succeeds by merging: it returns true while count and
  // save both stay at 3.
  ASSERT_TRUE(till->Put(shop.Bill(), false));
  EXPECT_EQ(till->Count(), 3);
  EXPECT_EQ(SaveLoader::GetCashMachine(4), 3);
  ItemStack taker(shop.Slots(2), 2, false);
  ASSERT_TRUE(till->TakeInto(&taker));
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(SaveLoader::GetCashMachine(4), 2);
}

}  // namespace
