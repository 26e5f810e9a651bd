#include <string>

#include "engine/scene/SceneManager.h"
#include "game/characters/Player.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/ConveyorREF.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ZonesRegistry.h"
#include "tests/game/ShopPlay.h"
#include "tests/window/WindowFixture.h"

namespace {

using windowtest::WindowTest;

// The first area a few minutes in: the shelf, the till with bills and the first line bought,
// the next pads with their prices, the fences of the closed areas behind. The picture is kept
// where the window tests keep pictures, for a person to look at.
TEST_F(WindowTest, TheFirstAreaShowsItsZonesPadsAndPrices) {
  SaveWriter::SetBoughtZones({0, 1, 2});
  SaveWriter::SetCashMachine(1, 8);
  SaveWriter::SetZoneCost(3, 25);
  SaveWriter::SetTutorialStage(100);  // past the tutorial, so no hint covers the floor
  shopplay::ShopPlay play(*world);
  ASSERT_TRUE(play.Start());
  // In front of the till, off its pad: the red shelf's and the cashier's prices and the bills in view.
  ASSERT_TRUE(play.WalkTo({4.2f, 0, -17.6f}, 0.5f));
  world->RunFor(1.0f);
  auto shot = Frame();
  windowtest::KeepShot(shot, "shop_first_area.png");

  // The green fill of the open pads is on screen.
  int padPixels = 0;
  for (int y = 0; y < shot.height; y += 2)
    for (int x = 0; x < shot.width; x += 2) {
      auto p = shot.At(x, y);
      if (p[1] > 170 && p[0] > 120 && p[0] < 190 && p[2] > 130 && p[2] < 200) ++padPixels;
    }
  EXPECT_GT(padPixels, 100);
}

// A restarted game makes the best bought toy at once: the picture is taken while the worker
// puts one together with the next one on the belt behind it.
TEST_F(WindowTest, ALineMakesItsToyPartByPart) {
  SaveWriter::SetBoughtZones({0, 1, 2});
  SaveWriter::SetBoughtToys({0});
  SaveWriter::SetTutorialStage(100);
  shopplay::ShopPlay play(*world);
  ASSERT_TRUE(play.Start());
  ConveyorREF* line = nullptr;
  for (ZoneREF* zone :
       ZonesRegistry::Instance->FindAll([](ZoneREF* z) { return z->GetComponent<ConveyorREF>(); }))
    line = zone->GetComponent<ConveyorREF>();
  ASSERT_NE(line, nullptr);
  ConveyorProducting* making = line->_conveyorProducting.get();
  ASSERT_TRUE(making->productionStarted());
  // Beside the belt, across from the worker, so the camera has the whole line.
  ASSERT_TRUE(play.WalkTo(line->transform()->position() + engine::Vector3{2.2f, 0, 3.5f}, 0.5f));
  // The second toy at the worker: the first is in the basket, the third on its way.
  for (int frame = 0; frame < 60 * 30 && !(line->_basketZone->Count() >= 1 && !making->lineRunning());
       ++frame)
    world->Step();
  ASSERT_FALSE(making->lineRunning()) << "a toy at the worker";
  world->RunFor(0.5f);
  auto shot = Frame();
  windowtest::KeepShot(shot, "line_making_toy.png");
}

// Walked onto the till by the stick, the player collects its bills: they fly into the player's
// hands one after another and the balance climbs.
TEST_F(WindowTest, ThePlayerCollectsTheTillsBills) {
  SaveWriter::SetBoughtZones({0, 1, 2});
  SaveWriter::SetCashMachine(1, 15);
  SaveWriter::SetTutorialStage(100);
  shopplay::ShopPlay play(*world);
  ASSERT_TRUE(play.Start());
  auto* till = dynamic_cast<StorageZone*>(ZonesRegistry::Instance->Zones().at(1).get());
  ASSERT_NE(till, nullptr);
  ASSERT_EQ(till->Count(), 15);
  const int before = play.player()->GetMoney();
  // Its pad lies in front of the desk.
  ASSERT_TRUE(play.WalkTo(till->transform()->position() + engine::Vector3{-0.5f, 0, -1.4f}, 0.3f));
  ASSERT_TRUE(play.StandUntil([till] { return till->Count() <= 9; }, 5.0f));
  auto shot = Frame();
  windowtest::KeepShot(shot, "player_collects_bills.png");
  play.Stand(3.0f);
  EXPECT_EQ(till->Count(), 0);
  EXPECT_EQ(play.player()->GetMoney(), before + 15 * 5) << "15 bills of 5";
}

}  // namespace
