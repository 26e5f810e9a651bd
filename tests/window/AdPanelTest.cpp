// The window's ad: a rewarded ad asked for through the shop's facade covers the whole game.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/AdsManager.h"
#include "platform/SdkSettings.h"
#include "platform/SimulatedAdMediation.h"
#include "tests/window/WindowFixture.h"

namespace {

using windowtest::WindowTest;

TEST_F(WindowTest, ARewardedAdFromTheFacadeCoversTheScreenUntilThePlayerClosesIt) {
  auto owned = std::make_unique<platform::SimulatedAdMediation>(/*interactive=*/true);
  platform::SimulatedAdMediation* mediation = owned.get();
  platform::AdMediation::SetCurrent(std::move(owned));
  ASSERT_NE(engine::SceneManager::LoadScene(0), nullptr);
  world->RunFor(4.5f);
  auto* facade = Refactoring::ads::AdManager::Instance.get();
  ASSERT_TRUE(facade);
  const auto before = Frame();

  int rewards = 0;
  facade->ShowRewarded(-1, "PlayerSpeed", [&] { ++rewards; });
  ASSERT_TRUE(mediation->isShowingAd());
  world->RunFor(1.0f);
  const auto shot = Frame();
  windowtest::KeepShot(shot, "rewarded-ad.png");

  // Every corner is the ad's dark background, where the shop showed before.
  int changed = 0;
  for (auto [x, y] :
       {std::pair{4, 4}, std::pair{535, 4}, std::pair{4, 955}, std::pair{535, 955}, std::pair{270, 800}}) {
    auto p = shot.At(x, y);
    EXPECT_LT(p[0] + p[1] + p[2], 3 * 50) << x << "," << y;
    auto q = before.At(x, y);
    changed += p != q;
  }
  EXPECT_GE(changed, 3);

  // Closed before its countdown ends: the player goes without the reward, the shop is back.
  ASSERT_TRUE(mediation->adCloseButton());
  mediation->adCloseButton()->Press();
  world->Step(2);
  EXPECT_FALSE(mediation->isShowingAd());
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(facade->adShowing);
}

TEST_F(WindowTest, TheBannerIsAStripAtTheBottomAndTheConsentFlowASmallDialog) {
  platform::SdkSettings::Current().ads.consentGeography = platform::ConsentGeography::Gdpr;
  auto owned = std::make_unique<platform::SimulatedAdMediation>(/*interactive=*/true);
  platform::SimulatedAdMediation* mediation = owned.get();
  platform::AdMediation::SetCurrent(std::move(owned));
  ASSERT_NE(engine::SceneManager::LoadScene(0), nullptr);
  world->RunFor(4.5f);
  Adwright::AdsManager::ToggleBanner(true);
  ASSERT_TRUE(mediation->bannerStrip());
  const auto banner = Frame();
  // The strip's colour from the account settings (#1E2230) along the bottom edge only.
  for (int x : {10, 270, 530}) {
    auto p = banner.At(x, 5);
    EXPECT_NEAR(p[0], 0x1E, 12);
    EXPECT_NEAR(p[1], 0x22, 12);
    EXPECT_NEAR(p[2], 0x30, 12);
  }
  EXPECT_NE(banner.At(270, 200), banner.At(270, 5));

  Adwright::AdsManager::ShowConsentFlow();
  ASSERT_TRUE(mediation->dialog());
  const auto shot = Frame();
  windowtest::KeepShot(shot, "banner-and-consent.png");
  // The dialog's light box in the middle of the screen.
  auto mid = shot.At(270, 600);
  EXPECT_GT(mid[0] + mid[1] + mid[2], 3 * 200);
}

}  // namespace
