#include <filesystem>
#include <string>

#include "engine/scene/SceneManager.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/ConveyorREF.h"
#include "game/shop/ZonesRegistry.h"
#include "game/ui/Tutorial.h"
#include "tests/game/ShopPlay.h"
#include "tests/window/WindowFixture.h"

namespace {

using windowtest::WindowTest;

// The tutorial's orange, on the arrows and on the pointer.
int OrangePixels(const engine::sdl::Screenshot& shot) {
  int n = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      auto p = shot.At(x, y);
      if (p[0] > 200 && p[1] > 80 && p[1] < 160 && p[2] < 80) ++n;
    }
  return n;
}

// A fresh shop: the arrow over the first buy zone and the first hint. The pictures are kept
// where the window tests keep pictures, for a person to look at.
TEST_F(WindowTest, TheFirstStageShowsAnArrowOverTheFirstZone) {
  ASSERT_NE(engine::SceneManager::LoadScene(0), nullptr);
  world->RunFor(4.0f);
  ASSERT_NE(engine::SceneManager::GetSceneByName("Shop"), nullptr);
  auto shot = Frame();
  windowtest::KeepShot(shot, "tutorial_stage0_arrow.png");
  EXPECT_GT(OrangePixels(shot), 800) << "the arrow stands out";
}

// On the line's terminal with the toy not yet bought: the chooser slides in and each of its
// three stages (the free teddy's buy button, the teddy, START) is pointed at in turn, tapped
// as a player would.
TEST_F(WindowTest, TheChooserStagesPointAtTheirButtons) {
  SaveWriter::SetBoughtZones({0, 1, 2});
  SaveWriter::SetTutorialStage(3);
  shopplay::ShopPlay play(*world);
  ASSERT_TRUE(play.Start());
  ASSERT_TRUE(ZonesRegistry::Instance);
  auto lines =
      ZonesRegistry::Instance->FindAll([](ZoneREF* z) { return z->GetComponent<ConveyorREF>() != nullptr; });
  ASSERT_FALSE(lines.empty());
  ASSERT_TRUE(play.WalkToZone(lines.front()->GetComponent<ConveyorREF>()->_terminalZone.get()));
  play.Stand(1.5f);
  auto* tutorial = engine::GameObject::Find("Tutorial")->GetComponent<Refactoring::tutorial::Tutorial>();
  ASSERT_EQ(tutorial->currentStage, 4);
  const engine::Component* taps[] = {tutorial->_buyToyButton.get(), tutorial->_toyButton->_buttonMover.get()};
  for (int stage = 4; stage <= 6; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    auto shot = Frame();
    windowtest::KeepShot(shot, "tutorial_stage" + std::to_string(stage) + "_pointer.png");
    EXPECT_GT(OrangePixels(shot), 800) << "the pointer stands out";
    if (stage == 6) break;
    ASSERT_TRUE(play.TapElement(taps[stage - 4]->gameObject()));
    play.Stand(0.3f);
    ASSERT_EQ(tutorial->currentStage, stage + 1);
  }
}

// The floor stages whose camera leaves the player: the shop-entrance shot while the
// tutorial's customer walks in, the cash-machine shot when the first payment is due.
TEST_F(WindowTest, TheCustomerAndTillStagesShowTheirShots) {
  SaveWriter::SetBoughtZones({0, 1, 2});
  SaveWriter::SetBoughtToys({0});
  SaveWriter::SetToysOnShelfs({{0, 2}});
  SaveWriter::SetTutorialStage(9);
  shopplay::ShopPlay play(*world);
  ASSERT_TRUE(play.Start());
  play.Stand(1.2f);
  windowtest::KeepShot(Frame(), "tutorial_stage9_shot.png");
  SaveWriter::SetTutorialStage(10);
  ASSERT_TRUE(play.Restart());
  play.Stand(1.2f);
  windowtest::KeepShot(Frame(), "tutorial_stage10_shot.png");
}

}  // namespace
