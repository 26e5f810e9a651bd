#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "game/ui/GDPRWindow.h"
#include "platform/PlayerPrefs.h"
#include "platform/SimulatedAdMediation.h"
#include "tests/game/ShopPlay.h"

namespace {

GDPRWindow* Consent() {
  return shopplay::Find<GDPRWindow>("ConsentWindow");
}

// The real boot scene, up to the moment the ad SDK has come up.
bool StartUntilTheAdsAreUp(shopplay::ShopPlay& play) {
  return play.Start(10.0f, /*acceptConsent=*/false) &&
         play.StandUntil([] { return platform::AdMediation::Current().IsInitialized(); }, 10.0f);
}

// A new player is asked for consent over the shop as soon as the ad SDK is up, and a tap on
// "Accept" answers it for good.
TEST(ConsentOnStartTest, AFirstStartAsksAndTheAcceptedWindowLetsThePlayerPlay) {
  engine::testing::World world;
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(StartUntilTheAdsAreUp(play));
  play.Step();
  GDPRWindow* consent = Consent();
  ASSERT_NE(consent, nullptr);
  EXPECT_TRUE(consent->_canvas->enabled()) << "asked once the ad SDK is up";

  // While it asks, the stick under it doesn't move the player.
  const auto before = play.playerPosition();
  play.Tilt({0.0f, 0.0f, 1.0f}, 0.5f);
  play.LetGo();
  EXPECT_NEAR(play.playerPosition().z, before.z, 0.05f);

  ASSERT_TRUE(play.AcceptConsentIfAsked());
  EXPECT_TRUE(platform::PlayerPrefs::HasKey(GDPRWindow::kAcceptedKey));
  auto* mediation = dynamic_cast<platform::SimulatedAdMediation*>(&platform::AdMediation::Current());
  ASSERT_NE(mediation, nullptr);
  EXPECT_TRUE(mediation->hasUserConsent()) << "the ad SDK is told";

  // The faded window takes no touch any more.
  const auto from = play.playerPosition();
  play.Tilt({0.0f, 0.0f, 1.0f}, 1.0f);
  play.LetGo();
  EXPECT_GT(play.playerPosition().z, from.z + 1.0f);
}

TEST(ConsentOnStartTest, AnAcceptedWindowStaysAwayOnTheNextStart) {
  engine::testing::World world;
  platform::PlayerPrefs::SetInt(GDPRWindow::kAcceptedKey, 1);
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(StartUntilTheAdsAreUp(play));
  play.Stand(1.0f);
  GDPRWindow* consent = Consent();
  ASSERT_NE(consent, nullptr);
  EXPECT_FALSE(consent->_canvas->enabled());
  EXPECT_FALSE(consent->shownForConsent);
  auto* mediation = dynamic_cast<platform::SimulatedAdMediation*>(&platform::AdMediation::Current());
  ASSERT_NE(mediation, nullptr);
  EXPECT_FALSE(mediation->hasUserConsent()) << "nothing asked, nothing sent";
}

}  // namespace
