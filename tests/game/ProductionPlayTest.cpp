/*
 * Drives one long playthrough in which every stage needs the one before it: purchases put the line
 * and shelf into the scene, the chooser starts the line, the line fills the basket, and the player
 * moves toys from basket to shelf. Waits end on a condition with a time limit, so a stalled stage
 * fails where it stalls. The saved state is compared at the end with what the live objects hold.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/characters/Player.h"
#include "game/framework/SaveLoader.h"
#include "game/shop/BuyZoneREF.h"
#include "game/shop/ConveyorREF.h"
#include "game/shop/ShelfMarker.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ToyREF.h"
#include "game/shop/ZonesCompositeRoot.h"
#include "game/shop/ZonesRegistry.h"
#include "game/ui/ConstructorPopup.h"
#include "tests/game/ShopPlay.h"

namespace {

// Path of the toy's row from the top object down. The row itself is tapped to choose the toy, and
// its BuyButton child to buy it.
constexpr const char* kBlueTeddy = "ToyChooser/Panel/ToyList/Content/Toy_BlueTeddy";

// Gives the component T of the first registered zone that has one, or null when there is none. T
// need not be a zone type itself, as with ShelfMarker.
template <class T>
T* Registered() {
  for (ZoneREF* zone : ZonesRegistry::Instance->FindAll([](ZoneREF* z) { return z->GetComponent<T>(); }))
    return zone->GetComponent<T>();
  return nullptr;
}

// A new player's first production, played on the real scenes with the joystick and the
// chooser's own buttons: the tutorial's three purchases, the line's terminal, the first toy
// bought and started, and the toys carried from the basket to the shelf.
TEST(ProductionPlayTest, FromTheFirstBuyToAToyMadeAndCarriedToTheShelf) {
  engine::testing::World world;
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(play.Start());
  ZonesCompositeRoot* zones = play.zones();
  ASSERT_NE(zones, nullptr);

  for (std::size_t position : {0u, 1u, 2u}) {
    // A zone must already be active when its turn comes, so positions 1 and 2 also prove that the
    // purchase before them unlocked them.
    engine::Ref<BuyZoneREF> zone(dynamic_cast<BuyZoneREF*>(zones->_zones[position].get()));
    ASSERT_TRUE(zone && zone->gameObject()->activeInHierarchy()) << position;
    ASSERT_TRUE(play.WalkToZone(zone.get())) << position;
    ASSERT_TRUE(play.StandUntil([&zone] { return !zone; }, 30.0f)) << position;
    play.Stand(0.5f);
  }
  ConveyorREF* line = Registered<ConveyorREF>();
  // The marker only identifies the object; the storage is the zone component beside it.
  auto* shelf = dynamic_cast<StorageZone*>(Registered<ShelfMarker>()->gameObject()->GetComponent<ZoneREF>());
  ASSERT_TRUE(line && shelf);
  // Read after the three purchases, so the equal balance checked later shows that the first toy
  // cost nothing.
  const int money = play.player()->GetMoney();

  // The terminal opens the chooser on the blue toys; the first is free.
  ConstructorPopup* chooser = ConstructorPopup::Instance.get();
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(play.WalkToZone(line->_terminalZone.get()));
  ASSERT_TRUE(play.StandUntil([chooser] { return shopplay::PopupOpen(chooser); }, 3.0f))
      << "the chooser slides in";
  ASSERT_FALSE(chooser->shownButtons().empty());
  EXPECT_EQ(chooser->shownButtons().front()->_toyName, ToyName::BlueTeddy);
  EXPECT_FALSE(chooser->_startProductionButton->interactable()) << "nothing bought yet";
  // Buying and choosing are separate taps, and the start button is checked only after both.
  ASSERT_TRUE(play.TapButton(std::string(kBlueTeddy) + "/BuyButton"));
  ASSERT_TRUE(play.TapElement(kBlueTeddy));
  play.Stand(0.2f);
  ASSERT_TRUE(chooser->_startProductionButton->interactable());
  ASSERT_TRUE(play.TapButton("ToyChooser/Panel/StartButton"));
  ASSERT_TRUE(play.StandUntil([chooser] { return shopplay::PopupAway(chooser); }, 3.0f))
      << "starting closes the chooser";
  ASSERT_TRUE(line->_conveyorProducting->productionStarted());
  EXPECT_EQ(play.player()->GetMoney(), money);

  // The line fills its basket; the player carries the toys to the shelf.
  StorageZone* basket = line->_basketZone.get();
  ASSERT_TRUE(play.StandUntil([basket] { return basket->Count() >= 3; }, 60.0f));
  ItemStack* hands = play.player()->CarriedStack();
  ASSERT_TRUE(play.WalkToZone(basket, 1.1f)) << "to the basket's rim, inside its pad";
  ASSERT_TRUE(play.StandUntil([hands] { return hands->Count() >= 3; }, 10.0f));
  ASSERT_TRUE(play.WalkToZone(shelf));
  ASSERT_TRUE(play.StandUntil([shelf] { return shelf->Count() >= 3; }, 10.0f));
  play.Stand(1.0f);
  // The wait ended at three toys, but the player may have carried more. The count is taken after
  // another second and the save is compared with it: four toys on the shelf must be saved as {0:
  // 4}.
  const int onShelf = shelf->Count();
  for (const auto& item : shelf->Container()->Items())
    EXPECT_EQ(dynamic_cast<ToyREF*>(item.get())->toyName(), ToyName::BlueTeddy);

  EXPECT_EQ(SaveLoader::GetBoughtZones(), (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(SaveLoader::GetBoughtToys(), (std::vector<std::int32_t>{0}));
  const std::map<std::int32_t, std::int32_t> shelves{{0, onShelf}};
  EXPECT_EQ(SaveLoader::GetToysOnShelfs(), shelves);
  EXPECT_EQ(SaveLoader::GetPlayerMoney(), money);
  EXPECT_TRUE(play.SaveRecordingIfAsked("first-production"));
}

}  // namespace
