// The upgrades window over the real shop, with one carrier hired.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneManager.h"
#include "game/framework/SaveWriter.h"
#include "game/ui/UpgradeStatsPopup.h"
#include "tests/window/WindowFixture.h"

namespace {

using windowtest::WindowTest;

TEST_F(WindowTest, TheUpgradesWindowListsThePlayersAndTheCarriersRows) {
  SaveWriter::SetBoughtZones({0, 1, 2, 3, 4, 5, 6});
  SaveWriter::SetPlayerMoney(160);
  ASSERT_NE(engine::SceneManager::LoadScene(0), nullptr);
  world->RunFor(4.5f);
  UpgradeStatsPopup* popup = UpgradeStatsPopup::Instance.get();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->panels().size(), 4u);
  popup->panels()[0]->BuyWithMoney();
  popup->OpenPopup();
  world->RunFor(0.7f);
  engine::sdl::Screenshot shot = Frame();
  windowtest::KeepShot(shot, "upgrades.png");

  // The cream panel fills the middle; the bought speed row reads level 1.
  auto px = shot.At(window->width() / 2, window->height() - 120);
  EXPECT_GT(px[0], 200);
  EXPECT_GT(px[1], 200);
  EXPECT_EQ(popup->panels()[0]->_upgradesCount->text(), "Speed - Lvl.1");
}

}  // namespace
