// The game's ad facade over the publisher's ads manager and the simulated mediation.
#include "game/monetization/AdManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/monetization/Interstitial.h"
#include "game/monetization/Reward.h"
#include "platform/SdkCallLog.h"
#include "tests/game/monetization/AdsFixture.h"

namespace {

using adstest::AdsFixture;
using engine::LogLevel;
using platform::AdFillResult;
using platform::AdFillStep;
using Refactoring::ads::AdManager;

// Sends requests through the game's facade and follows them down to the mediation and back to the
// reward callback. SetUp builds the facade over the fixture's manager while that manager is still
// asleep, and Start then wakes it and loads the ads. The state under test is mostly `adShowing`:
// it goes up with an accepted request, turns further requests away, and has to come down however
// the ad ends. Pay supplies rewards that add to a shared counter, so a lost, doubled or swapped
// reward shows up as a wrong sum.
class AdManagerTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // Without a cooldown, an interstitial refused in these tests was refused for another reason
    // than time.
    manager->CooldownBetweenInterstitials = 0;
    facade = MakeFacade();
    // Subscribed before Start, or the signals of the first loads would be missed.
    facade->AnyAdsLoaded.AddLambda([this] { ++loadedSignals; }, facade);
  }
  // Different amounts tell which request was paid: with 1 and 100, a sum of 100 or 101 would mean
  // that the second one got through.
  AdManager::Action Pay(int amount = 1) {
    return [this, amount] {
      EXPECT_TRUE(facade->adShowing) << "the reward comes before the facade takes requests again";
      rewards += amount;
    };
  }
  AdManager* facade = nullptr;
  int rewards = 0;
  // Stands at 2 after a full Start, for the interstitial and the rewarded ad; the banner adds
  // nothing.
  int loadedSignals = 0;
};

TEST_F(AdManagerTest, TheRewardIsPaidOnceOnALaterFrameAndRequestsWaitWhileTheAdShows) {
  Start();
  EXPECT_EQ(loadedSignals, 2) << "one for each kind that loaded";
  facade->ShowRewarded(-1, "PlayerSpeed", Pay(1));
  EXPECT_TRUE(facade->adShowing);
  EXPECT_EQ(rewards, 0);
  facade->ShowRewarded(-1, "PlayerStack", Pay(100));
  // Ads are enabled first so that the interstitial below is turned away because an ad is showing,
  // not because ads are still off.
  facade->EnableAds();
  facade->ShowInterstitial(2, "Zone");
  world.RunFor(sdk().adLength);
  EXPECT_EQ(rewards, 0);
  // The reward isn't paid in the frame that ends the ad, so the test steps on before it looks.
  world.Step(2);
  EXPECT_EQ(rewards, 1) << "the second request neither replaced the first's reward nor ran";
  EXPECT_FALSE(facade->adShowing);
  // Long enough for a second ad to run to its end and pay, had the refused request been queued.
  world.RunFor(sdk().adLength);
  EXPECT_EQ(rewards, 1);
  int shows = 0;
  for (const auto& l : platform::SdkCallLog::For("ads").Entries()) shows += l["call"] == "show";
  EXPECT_EQ(shows, 1);
}

TEST_F(AdManagerTest, BeforeTheTutorialEnablesAdsOnlyRewardedRequestsGoThrough) {
  Start();
  // Both ads have loaded by now; the facade answers no because EnableAds hasn't been called.
  EXPECT_FALSE(facade->IsRewardedReady());
  facade->ShowInterstitial(2, "Zone");
  EXPECT_FALSE(facade->adShowing);
  EXPECT_FALSE(mediation->isShowingAd());
  facade->ShowRewarded(-1, "Open Toy Robot", Pay());
  EXPECT_TRUE(mediation->isShowingAd());
  world.RunFor(sdk().adLength + 0.1f);
  EXPECT_EQ(rewards, 1);
  facade->EnableAds();
  world.RunFor(sdk().loadDelay);
  EXPECT_TRUE(facade->IsRewardedReady());
  facade->ShowInterstitial(2, "Zone");
  EXPECT_TRUE(facade->adShowing);
  world.RunFor(sdk().adLength + 0.1f);
  EXPECT_FALSE(facade->adShowing);
}

TEST_F(AdManagerTest, AnEarlyCloseOrAFailedDisplayPaysNothingAndFreesTheFacade) {
  sdk().headlessOutcome = platform::AdHeadlessOutcome::ClosedEarly;
  Start();
  facade->ShowRewarded(-1, "MoneyBooster", Pay());
  // No extra frames are needed here: without a reward to pay, the facade is free again by the end
  // of the ad's length.
  world.RunFor(sdk().adLength);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(facade->adShowing);

  // A rewarded ad that fails to display with -23 isn't tried again and closes with false, so no
  // reward follows.
  sdk().rewardedFill = {AdFillStep{AdFillResult::FillFailsToDisplay, -23}};
  world.RunFor(sdk().loadDelay + Adwright::AppLovinComp::kReloadDelay);
  facade->ShowRewarded(-1, "MoneyBooster", Pay());
  world.RunFor(sdk().adLength);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(facade->adShowing);
}

TEST_F(AdManagerTest, OnlyAnInterstitialLoadedStillPaysARewardedRequest) {
  sdk().rewardedFill = {AdFillStep{AdFillResult::Fail, 204}};
  Start();
  Take();
  EXPECT_FALSE(facade->IsRewardedReady()) << "ads are off until the tutorial ends";
  facade->EnableAds();
  EXPECT_TRUE(facade->IsRewardedReady()) << "an interstitial counts as ready";
  facade->ShowRewarded(4, "Zone7", Pay());
  world.RunFor(sdk().adLength + 0.1f);
  EXPECT_EQ(rewards, 1);
  const auto got = Take();
  // Searches the whole list because the request also sets off a connection check, whose own record
  // can stand among the ad's lines. The suffix "_i" marks an interstitial standing in for a
  // rewarded ad.
  EXPECT_NE(std::find(got.begin(), got.end(), "started INTER Zone7_i available"), got.end());
}

TEST_F(AdManagerTest, NoAdsRefusesInterstitialsWhileRewardedAdsKeepPaying) {
  Start();
  // Enabled first, so that the refusal below comes from the no-ads purchase and not from the
  // tutorial.
  facade->EnableAds();
  Adwright::AdsManager::DisableAds(true, true);
  facade->ShowInterstitial(2, "Zone");
  EXPECT_FALSE(facade->adShowing);
  facade->ShowRewarded(-1, "CarrierSpeed", Pay());
  world.RunFor(sdk().adLength + 0.1f);
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdManagerTest, ARewardThatThrowsStillFreesTheFacade) {
  Start();
  // The exception has to be caught and logged on the way up. If it skipped the clean-up,
  // `adShowing` would stay true and block the requests that follow.
  facade->ShowRewarded(-1, "PlayerSpeed", [] { throw std::runtime_error("upgrade failed"); });
  world.RunFor(sdk().adLength + 0.1f);
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "upgrade failed"), 1);
  EXPECT_FALSE(facade->adShowing);
  world.RunFor(sdk().loadDelay);
  facade->ShowRewarded(-1, "PlayerSpeed", Pay());
  EXPECT_TRUE(facade->adShowing);
}

// A mediation that answers inside the show call, as a careless SDK might.
class ImpatientMediation : public platform::SimulatedAdMediation {
 public:
  // Reward and close both arrive before Show returns. A caller that marked the ad as showing only
  // after this call would overwrite the close and wait for one that has already come.
  void Show(platform::AdFormat format, const std::string& id, const std::string& placement) override {
    platform::AdInfo info{id, format, "impatient", placement, 0.0};
    if (format == platform::AdFormat::Rewarded)
      rewarded.rewardReceived.Invoke(id, platform::AdReward{}, info);
    EventsOf(format).hidden.Invoke(id, info);
  }
  bool IsReady(platform::AdFormat, const std::string&) const override { return true; }
};

TEST_F(AdManagerTest, AnAdThatClosesInsideTheShowCallDoesNotLeaveTheFacadeBlocked) {
  // Has to come before Start so that the manager initialises on this mediation. The fixture's
  // `mediation` pointer no longer names the current one, so this test leaves it alone.
  platform::AdMediation::SetCurrent(std::make_unique<ImpatientMediation>());
  Start();
  facade->EnableAds();
  facade->ShowInterstitial(2, "Zone");
  EXPECT_FALSE(facade->adShowing);
  // No frame runs between the request and the checks, so reward and release both have to happen
  // inside this call.
  facade->ShowRewarded(-1, "PlayerSpeed", [this] { ++rewards; });
  EXPECT_FALSE(facade->adShowing);
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdManagerTest, DelayedRequestsWaitInGameTime) {
  Start();
  facade->ShowRewardedDelayed(-1, "OnceMoneyRack", Pay(), 1.0f);
  // The delay is 1 second: at 0.9 nothing has started, at 1.1 the ad is showing.
  world.RunFor(0.9f);
  EXPECT_FALSE(facade->adShowing);
  world.RunFor(0.2f);
  EXPECT_TRUE(facade->adShowing);
}

TEST_F(AdManagerTest, MissingShowingComponentsAreReportedNotCrashedOn) {
  Start();
  facade->_interstitial.Reset();
  facade->_reward.Reset();
  // With ads off the interstitial request would be dropped before it reached the empty field, and
  // nothing would be logged.
  facade->EnableAds();
  facade->ShowInterstitial(1, "Zone");
  facade->ShowRewarded(-1, "PlayerSpeed", Pay());
  EXPECT_EQ(world.logs().Count(LogLevel::Error,
                               "AdManager: field \"_interstitial\" is empty; no interstitial is shown"),
            1);
  EXPECT_EQ(
      world.logs().Count(LogLevel::Error, "AdManager: field \"_reward\" is empty; no rewarded ad is shown"),
      1);
  EXPECT_FALSE(facade->adShowing);
}

TEST_F(AdManagerTest, TheDebuggerButtonOpensTheMediationDebugger) {
  auto* go = world.Create("Debugger");
  go->ReplaceTransform<engine::RectTransform>();
  auto* button = go->AddComponent<engine::Button>();
  auto* second = world.Create("AdManager2")->AddComponent<AdManager>();
  second->_debuggerButton.Reset(button);
  second->Init();  // a second facade goes; the first keeps the instance
  world.Step();
  EXPECT_EQ(AdManager::Instance.get(), facade);
  facade->_debuggerButton.Reset(button);
  // Brings the SDK up before the debugger is asked for.
  Start();
  facade->ShowMediationDebugger();
  EXPECT_TRUE(mediation->dialog());
}

}  // namespace
