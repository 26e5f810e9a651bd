/*
 * Checks that the store and social services draw their own screens over the game and take them
 * away again. Each test compares counts of light pixels or the saved purchase state before and
 * after a step. The store tests call StartStore first, then open a purchase through the manager
 * and answer it by tapping a dialog button by name.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputDriver.h"
#include "game/framework/SaveLoader.h"
#include "game/monetization/InAppManager.h"
#include "game/monetization/publisher/GamingServices.h"
#include "game/monetization/publisher/MobileInAppPurchaser.h"
#include "platform/SdkSettings.h"
#include "platform/SocialService.h"
#include "platform/StoreService.h"
#include "tests/window/WindowFixture.h"

namespace {

using windowtest::WindowTest;

// Light pixels in the middle band of the screen, where the dialog's box sits.
int LightPixelsInTheMiddle(const engine::sdl::Screenshot& s) {
  int n = 0;
  // For a height of 1920 the band is rows 768 to 1151. Each pixel adds 1 only if red, green and
  // blue are all above 220.
  for (int y = s.height * 2 / 5; y < s.height * 3 / 5; ++y)
    for (int x = 0; x < s.width; ++x) n += s.At(x, y)[0] > 220 && s.At(x, y)[1] > 220 && s.At(x, y)[2] > 220;
  return n;
}

class ServiceDialogTest : public WindowTest {
 protected:
  void StartStore() {
    platform::StoreService::Current().SetInteractive(true);
    auto* pub = world->Create("Publisher");
    pub->AddComponent<Kelvora::InApps::GamingServices>();
    pub->AddComponent<Kelvora::InApps::MobileInAppPurchaser>();
    manager = world->Create("InApps")->AddComponent<Refactoring::InApp::InAppManager>();
    manager->InitPurchases();
    world->RunFor(1.0f);
  }
  // Null until StartStore has run.
  Refactoring::InApp::InAppManager* manager = nullptr;
};

TEST_F(ServiceDialogTest, ThePurchaseAsksInADialogAndBuysOnConfirm) {
  AddCamera({0, 0, -5});
  StartStore();
  // Taken before the purchase opens, so light pixels of the scene itself don't count as the
  // dialog.
  const int before = LightPixelsInTheMiddle(Frame());
  manager->BuyNoAds();
  world->Step(3);
  auto shot = Frame();
  windowtest::KeepShot(shot, "purchase-dialog.png");
  EXPECT_GT(LightPixelsInTheMiddle(shot), before + 50000);
  EXPECT_FALSE(SaveLoader::IsNoAdsBought());  // waits for the player
  engine::InputDriver finger;
  ASSERT_TRUE(finger.TapButton("Buy Button"));
  world->Step(5);
  EXPECT_TRUE(SaveLoader::IsNoAdsBought());
  EXPECT_LT(LightPixelsInTheMiddle(Frame()), before + 1000);
}

TEST_F(ServiceDialogTest, CancelInTheDialogBuysNothing) {
  AddCamera({0, 0, -5});
  StartStore();
  manager->BuyNoAds();
  world->Step(3);
  engine::InputDriver finger;
  ASSERT_TRUE(finger.TapButton("Cancel Button"));
  world->Step(5);
  EXPECT_FALSE(SaveLoader::IsNoAdsBought());
  EXPECT_FALSE(platform::StoreService::Current().purchaseOpen());
}

TEST_F(ServiceDialogTest, TheSocialSdkCoversTheGameWhileItSignsIn) {
  AddCamera({0, 0, -5});
  // Set before Init starts the sign-in. The few steps up to the first picture fall within this
  // second, and the 1.1 seconds run after it outlast the cover.
  platform::SdkSettings::Current().social.coverSeconds = 1.0f;
  platform::SocialService::Current().SetInteractive(true);
  platform::SocialService::Current().Init(nullptr, nullptr);
  world->Step(2);
  auto shot = Frame();
  windowtest::KeepShot(shot, "social-cover.png");
  EXPECT_GT(LightPixelsInTheMiddle(shot), 20000);
  world->RunFor(1.1f);
  EXPECT_LT(LightPixelsInTheMiddle(Frame()), 1000);
}

}  // namespace
