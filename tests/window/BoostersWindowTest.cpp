#include <string>

#include "engine/scene/SceneManager.h"
#include "game/characters/Boosters.h"
#include "game/characters/InGameBoosters.h"
#include "game/characters/Player.h"
#include "tests/window/WindowFixture.h"

namespace {

using windowtest::WindowTest;

// The boosters after the tutorial: the column of entries slid in (one of them running with its
// countdown), a speed offer open over the game and floor boosters lying in the first area. The
// picture is kept where the window tests keep pictures, for a person to look at.
TEST_F(WindowTest, AnOfferIsOnScreenAndBoostersLieOnTheFloor) {
  ASSERT_NE(engine::SceneManager::LoadScene(0), nullptr);
  world->RunFor(4.0f);
  InGameBoosters* floor = InGameBoosters::Instance.get();
  Boosters* offers = Boosters::Instance.get();
  ASSERT_TRUE(floor && offers);
  floor->StartBoosters();
  for (int i = 0; i < 2; ++i) floor->SpawnFloorBooster(floor->_inGameBoostersPref);
  ASSERT_EQ(floor->spawnedBoosters.size(), 2u);
  // A few steps into the shop, so the boosters by the entrance show below the offer.
  Player::Instance->transform()->SetPosition({1.0f, 0.0f, -11.0f});
  for (const auto& entry : offers->_uiBoosters) offers->ShowBooster(entry.get());
  Booster* running = offers->_uiBoosters[1].get();
  running->SetActiveState(true);
  running->StartBooster(154.5f);
  world->RunFor(1.0f);
  windowtest::KeepShot(Frame(), "boosters_floor.png");
  offers->OpenBoosterOffer(offers->_uiBoosters[0].get(), nullptr);
  world->RunFor(1.0f);
  windowtest::KeepShot(Frame(), "boosters_offer.png");
  EXPECT_EQ(running->_boosterVisual->_timerText->text(), "2:32");
}

}  // namespace
