/*
 * Checks how the no-ads product acts on the ads themselves: the banner and the interstitials stop,
 * rewarded ads go on. The ads fixture supplies the mediation, the ads manager and the world, and
 * this class adds the store, the purchaser and the shop's in-app manager. Boot() brings them up in
 * order, so whatever a test wants to be in place from the start has to be stored before it is
 * called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "game/framework/SaveKeys.h"
#include "game/framework/SaveLoader.h"
#include "game/monetization/AnalyticsManager.h"
#include "game/monetization/InAppManager.h"
#include "game/monetization/NoAdsButton.h"
#include "game/monetization/publisher/MobileInAppPurchaser.h"
#include "platform/PlayerPrefs.h"
#include "platform/SdkCallLog.h"
#include "platform/StoreService.h"
#include "tests/game/monetization/AdsFixture.h"

namespace {

using Adwright::AdShowResult;
using Adwright::AdsManager;
using Refactoring::InApp::InAppManager;

// The ads manager and the framework's banner hook of the boot scene, with the shop's in-app
// manager over the store: what the no-ads product switches off, and what it leaves on.
class NoAdsSwitchTest : public adstest::AdsFixture {
 protected:
  // The base set-up comes first because the wiring below uses the ad component it provides.
  void SetUp() override {
    AdsFixture::SetUp();
    platform::StoreService::Install(world.dataDir());
    auto* pub = world.Create("Publisher");
    pub->AddComponent<Kelvora::InApps::GamingServices>();
    pub->AddComponent<Kelvora::InApps::MobileInAppPurchaser>();
    framework = world.Create("FrameworkAnalytics")->AddComponent<AnalyticsManager>();
    framework->_appLovinComp.Reset(comp);
    auto* ui = world.Create("UI");
    openButton = world.Create("NoAds")->AddComponent<engine::Button>();
    auto* noAdsButton = ui->AddComponent<Refactoring::InApp::NoAdsButton>();
    noAdsButton->_openPopupButton.Reset(openButton);
    inApp = ui->AddComponent<InAppManager>();
    inApp->_noAdsButton.Reset(noAdsButton);
  }
  // The boot order: the framework's service before the SDK is up, the shop's purchases after.
  void Boot() {
    framework->Init();
    Start();
    inApp->InitPurchases();
    world.RunFor(platform::SdkSettings::Current().store.initDelay + 0.1f);
  }
  // Waits out the cooldown with a second to spare, so that a refusal can't be put down to an
  // interstitial asked for too soon.
  AdShowResult Inter() {
    world.RunFor(static_cast<float>(manager->CooldownBetweenInterstitials) + 1.0f);
    return AdsManager::ShowInter(2, caller, Closing(), "test");
  }
  bool HasKeyword(const std::string& k) const {
    const auto& list = mediation->targetingKeywords();
    return std::find(list.begin(), list.end(), k) != list.end();
  }

  AnalyticsManager* framework = nullptr;
  InAppManager* inApp = nullptr;
  engine::Button* openButton = nullptr;
};

TEST_F(NoAdsSwitchTest, BuyingTakesTheBannerAndInterstitialsAwayButLeavesRewardedAds) {
  Boot();
  EXPECT_TRUE(mediation->bannerStrip()) << "shown as soon as the SDK had it ready";
  // Checked before the purchase, so the keyword found at the end must come from it.
  EXPECT_FALSE(HasKeyword("purchase:purchase"));
  inApp->BuyNoAds();
  world.Step(5);
  ASSERT_TRUE(SaveLoader::IsNoAdsBought());
  EXPECT_FALSE(mediation->bannerStrip());
  EXPECT_FALSE(manager->intersEnabled);
  EXPECT_EQ(Inter(), AdShowResult::ADS_FREE);
  // Asked for right after the refused interstitial: the product removes only the ads that come
  // unasked.
  EXPECT_EQ(AdsManager::ShowRewarded(2, caller, Closing(), "test"), AdShowResult::OK);
  EXPECT_TRUE(HasKeyword("purchase:purchase")) << "the purchase targets the buyer";
}

TEST_F(NoAdsSwitchTest, AStoredPurchaseKeepsThemAwayFromTheFirstRequest) {
  // Both flags are stored before Boot(), since the first ad requests go out during it.
  platform::PlayerPrefs::SetInt(SaveKeys::NoAdsBought, 1);
  platform::PlayerPrefs::SetInt(SaveKeys::FirstPurchaseWas, 1);
  Boot();
  EXPECT_FALSE(mediation->bannerStrip());
  EXPECT_EQ(Inter(), AdShowResult::ADS_FREE);
  // The missing strip only describes the present moment; the call log shows that no banner was
  // requested earlier and then hidden.
  for (const auto& line : platform::SdkCallLog::For("ads").Entries())
    EXPECT_NE(line["call"], "banner_show") << "never asked for";
  EXPECT_TRUE(HasKeyword("purchase:purchase"));
  world.RunFor(0.6f);
  EXPECT_FALSE(openButton->gameObject()->activeSelf());
}

TEST_F(NoAdsSwitchTest, ARestoreSwitchesThemOffAgain) {
  Boot();
  inApp->BuyNoAds();
  world.Step(5);
  platform::PlayerPrefs::DeleteAll();
  // Clearing the preferences doesn't reach the live manager, which the purchase has switched off.
  // Without this reset the last check would pass even if the restore did nothing.
  manager->intersEnabled = true;  // as a new run would have it
  Kelvora::InApps::MobileInAppPurchaser::Instance()->RestorePurchases();
  world.Step(5);
  EXPECT_TRUE(SaveLoader::IsNoAdsBought());
  EXPECT_FALSE(manager->intersEnabled);
}

}  // namespace
