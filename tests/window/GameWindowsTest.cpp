// The game's windows on the real scenes, as a new player sees them in the window.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/monetization/InAppManager.h"
#include "game/monetization/NoAdsButton.h"
#include "game/ui/GDPRWindow.h"
#include "game/ui/OfferWindow.h"
#include "game/ui/RateUsWindow.h"
#include "game/ui/SettingsPopup.h"
#include "platform/PlayerPrefs.h"
#include "platform/SimulatedAdMediation.h"
#include "tests/window/WindowFixture.h"

namespace {

using windowtest::WindowTest;

template <class T>
T* Find() {
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
    for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
      if (T* t = root->GetComponentInChildren<T>(true)) return t;
  return nullptr;
}

int Brightness(const engine::sdl::Screenshot& shot, int x, int y) {
  auto p = shot.At(x, y);
  return p[0] + p[1] + p[2];
}

TEST_F(WindowTest, AnArmedConsentWindowThenTheSettingsPanelAndTheRateUsWindowOverTheShop) {
  platform::AdMediation::SetCurrent(std::make_unique<platform::SimulatedAdMediation>(/*interactive=*/true));
  platform::PlayerPrefs::DeleteKey(GDPRWindow::kAcceptedKey);  // a first start
  ASSERT_NE(engine::SceneManager::LoadScene(0), nullptr);
  // The boot scene arms the window as it wakes, before the ad SDK is up.
  auto* consent = Find<GDPRWindow>();
  ASSERT_TRUE(consent);
  world->RunFor(4.5f);
  ASSERT_TRUE(consent->_canvas->enabled()) << "a new player is asked once the ad SDK is up";
  const auto asked = Frame();
  windowtest::KeepShot(asked, "consent-window.png");
  EXPECT_GT(Brightness(asked, 270, 600), 3 * 200) << "the window's light box";

  consent->_acceptButton->Press();
  world->RunFor(0.6f);
  EXPECT_FALSE(consent->_canvas->enabled());

  auto* settings = Find<SettingsPopup>();
  ASSERT_TRUE(settings);
  settings->_openButton->Press();
  world->RunFor(0.6f);
  const auto panel = Frame();
  windowtest::KeepShot(panel, "settings-panel.png");
  EXPECT_TRUE(settings->_settingsPopup->activeSelf());

  settings->_rateUs->Press();
  world->RunFor(0.6f);
  const auto rate = Frame();
  windowtest::KeepShot(rate, "rate-us-window.png");
  EXPECT_GT(Brightness(rate, 100, 330), 3 * 200) << "the rate-us panel in the middle";
  // Above the banner strip, which stays over everything.
  EXPECT_LT(Brightness(rate, 20, 200), Brightness(panel, 20, 200)) << "the game darkens behind it";
}

// After the tutorial the no-ads button sits at the right of the screen; its offer names the price the
// store gave and says how long it lasts, without the ad mark of the ad offers.
TEST_F(WindowTest, TheNoAdsButtonAndItsOfferOverTheShop) {
  ASSERT_NE(engine::SceneManager::LoadScene(0), nullptr);
  world->RunFor(4.5f);
  auto* button = Find<Refactoring::InApp::NoAdsButton>();
  auto* offer = Find<OfferWindow>();
  ASSERT_TRUE(button && offer);
  button->Show();
  world->RunFor(0.6f);
  windowtest::KeepShot(Frame(), "no-ads-button.png");

  button->_openPopupButton->Press();
  world->RunFor(0.6f);
  const auto shot = Frame();
  windowtest::KeepShot(shot, "no-ads-offer.png");
  ASSERT_TRUE(offer->isShowing);
  EXPECT_EQ(offer->_offerText->text(), "Turn off ads");
  EXPECT_EQ(offer->_mainButtonText->text(), "$2.99");
  EXPECT_EQ(offer->_durationText->text(), "FOREVER!");
  EXPECT_FALSE(offer->_videoImage->gameObject()->activeSelf());
  EXPECT_EQ(offer->_icon->sprite(), button->_sprite.get());
  EXPECT_GT(Brightness(shot, 270, 480), 3 * 150) << "the light panel in the middle";
}

}  // namespace
