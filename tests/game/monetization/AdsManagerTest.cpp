// The publisher's ads manager over the simulated mediation: loading and reloading, the
// cooldown, the fallbacks between the two kinds, display errors and the connection check.
#include "game/monetization/AdsManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/monetization/TermsAndATT.h"
#include "game/monetization/TermsPanel.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingBrowser.h"
#include "platform/RecordingWebRequest.h"
#include "platform/SdkCallLog.h"
#include "tests/game/monetization/AdsFixture.h"

namespace {

using adstest::AdsFixture;
using Adwright::AdShowResult;
using Adwright::AdsManager;
using engine::LogLevel;
using platform::AdFillResult;
using platform::AdFillStep;

using AdsManagerTest = AdsFixture;

// Drives the ads manager through its static calls and watches three things: the result of the
// call, the closing callback and the recorded event lines. Fill scripts in the SDK settings
// decide, load by load, whether an ad arrives, fails or breaks on display, so they are set before
// Start. Time moves only when the world is run, which lets the tests stand just before and just
// after a deadline. The terms tests put a panel in front of all this, and the manager initialises
// only when it is accepted. CountLoads supports the reload test by counting the loads of one
// format that were really begun.
int CountLoads(const char* format) {
  int n = 0;
  for (const auto& l : platform::SdkCallLog::For("ads").Entries())
    n += l["call"] == "load" && l["format"] == format && l["result"] == "loading";
  return n;
}

TEST_F(AdsManagerTest, AFailedLoadIsTriedAgainThreeSecondsLaterUntilItFills) {
  // One step is used per load: the first two loads fail and the third fills.
  sdk().interstitialFill = {AdFillStep{AdFillResult::Fail, -1009}, AdFillStep{AdFillResult::Fail, 204},
                            AdFillStep{AdFillResult::Fill, 0}};
  Start(/*loaded=*/true);
  EXPECT_EQ(world.logs().Count(LogLevel::Warning, "OnInterstitialFailedEvent"), 1);
  EXPECT_EQ(CountLoads("interstitial"), 1);
  // Start ended with the first failure, so this is 2.9 seconds into the 3-second wait; the 0.2
  // below makes it 3.1 and the second load has begun.
  world.RunFor(Adwright::AppLovinComp::kReloadDelay - 0.1f);
  EXPECT_EQ(CountLoads("interstitial"), 1) << "not before 3 s";
  world.RunFor(0.2f);
  EXPECT_EQ(CountLoads("interstitial"), 2);
  // Covers the rest of the second load, which fails, the wait after it, and the third load, which
  // fills.
  world.RunFor(sdk().loadDelay + Adwright::AppLovinComp::kReloadDelay + sdk().loadDelay);
  EXPECT_EQ(world.logs().Count(LogLevel::Warning, "OnInterstitialFailedEvent"), 2);
  EXPECT_TRUE(comp->IsInterstitialReady());
  EXPECT_TRUE(AdsManager::IsAnyAdReady());
}

TEST_F(AdsManagerTest, TheCooldownHoldsInterstitialsBackAndARewardedAdRestartsIt) {
  Start();
  const float start = engine::Time::time - sdk().loadDelay;  // the manager initialised then
  // Stops 20 seconds after the manager initialised, inside the 30-second cooldown; the 11 seconds
  // below bring it to 31.
  world.RunFor(20.0f - (engine::Time::time - start));
  EXPECT_EQ(AdsManager::ShowInter(1, caller, Closing(), "Zone"), AdShowResult::ON_COOLDOWN);
  world.RunFor(11.0f);
  EXPECT_EQ(AdsManager::ShowInter(1, caller, Closing(), "Zone"), AdShowResult::OK);
  world.RunFor(sdk().adLength + 0.1f);
  // The refused request left no entry: the closing callback belongs to requests that started an
  // ad.
  EXPECT_EQ(closings, std::vector<bool>{true});
  EXPECT_EQ(AdsManager::ShowInter(1, caller, Closing(), "Zone"), AdShowResult::ON_COOLDOWN);

  // The interstitial's own cooldown is over after this, so the refusal at the end can come only
  // from the rewarded ad.
  world.RunFor(31.0f);
  ASSERT_EQ(AdsManager::ShowRewarded(-1, caller, Closing(), "PlayerSpeed"), AdShowResult::OK);
  world.RunFor(sdk().adLength + 0.1f);
  EXPECT_EQ(closings, (std::vector<bool>{true, true}));
  EXPECT_EQ(AdsManager::ShowInter(1, caller, Closing(), "Zone"), AdShowResult::ON_COOLDOWN)
      << "the rewarded ad's end started a new cooldown";
}

TEST_F(AdsManagerTest, ACooldownOfZeroNeverRefusesForTime) {
  manager->CooldownBetweenInterstitials = 0;
  Start();
  EXPECT_EQ(AdsManager::ShowInter(1, caller, Closing(), "Zone"), AdShowResult::OK);
  // Leaves time for the ad to end and the next one to load, so that only the cooldown could still
  // refuse.
  world.RunFor(sdk().adLength + sdk().loadDelay + 0.2f);
  // An interstitial has been shown and closed, yet no time was stamped: with a cooldown of 0 the
  // field stays at 0.
  EXPECT_EQ(manager->lastInterTime, 0.0f);
  EXPECT_EQ(AdsManager::ShowInter(1, caller, Closing(), "Zone"), AdShowResult::OK);
}

// Each kind stands in for the other when it isn't loaded, with the placement marked.
struct FallbackCase {
  // Also picks the fill that fails: the kind asked for is the one that is missing.
  bool rewardedRequest;
  // The whole recorded line, with the kind that really shows and the suffixed placement.
  const char* expectedStart;
};
class FallbackTest : public AdsFixture, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(FallbackTest, EachKindFallsBackToTheOtherWithItsPlacementSuffix) {
  const FallbackCase& c = GetParam();
  (c.rewardedRequest ? sdk().rewardedFill : sdk().interstitialFill) = {AdFillStep{AdFillResult::Fail, 204}};
  // Otherwise the running cooldown would stand in the way of the interstitial request, and this
  // test is about a missing ad.
  manager->CooldownBetweenInterstitials = 0;
  Start();
  Take();
  // Both functions have the same signature, so one pointer serves both directions.
  auto show = c.rewardedRequest ? &AdsManager::ShowRewardedWithFallback : &AdsManager::ShowInterWithFallback;
  ASSERT_TRUE(show(2, caller, Closing(), "Toy"));
  auto got = Take();
  EXPECT_NE(std::find(got.begin(), got.end(), c.expectedStart), got.end()) << ::testing::PrintToString(got);
  world.RunFor(sdk().adLength + 0.1f);
  EXPECT_EQ(closings, std::vector<bool>{true}) << "the stand-in kind ends as its own kind does";
}

// A rewarded request for "Toy" ends up as an interstitial on "Toy_i", an interstitial request as a
// rewarded ad on "Toy_r".
INSTANTIATE_TEST_SUITE_P(BothWays, FallbackTest,
                         ::testing::Values(FallbackCase{true, "started INTER Toy_i available"},
                                           FallbackCase{false, "started REWARDED Toy_r available"}));

TEST_F(AdsManagerTest, TheStandInInterstitialIgnoresNoAdsAndTheCooldownAndStartsACooldown) {
  sdk().rewardedFill = {AdFillStep{AdFillResult::Fail, 204}};
  Start();
  // The first flag takes away the interstitials, the second the banner.
  AdsManager::DisableAds(true, true);
  EXPECT_EQ(AdsManager::ShowInter(1, caller, Closing(), "Zone"), AdShowResult::ADS_FREE);
  EXPECT_FALSE(AdsManager::ShowInterWithFallback(1, caller, Closing(), "Zone"));
  // Goes through although no-ads is set and the cooldown from the manager's start is still
  // running. An ordinary interstitial request is refused in the same state.
  ASSERT_TRUE(AdsManager::ShowRewardedWithFallback(-1, caller, Closing(), "SpeedBooster"));
  EXPECT_EQ(manager->lastInterTime, engine::Time::time);
  world.RunFor(sdk().adLength + 0.1f);
  // One entry for three requests: the two refused ones never called back.
  EXPECT_EQ(closings, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, NothingLoadedChecksTheConnectionAndReportsThatRequest) {
  sdk().rewardedFill = {AdFillStep{AdFillResult::Fail, 204}};
  sdk().interstitialFill = {AdFillStep{AdFillResult::Fail, 204}};
  platform::RecordingWebRequest::Active()->SetResponse(
      {platform::WebRequestResult::ConnectionError, 0, "offline"});
  Start();
  Take();
  EXPECT_FALSE(AdsManager::ShowRewardedWithFallback(3, caller, Closing(), "Instant money"));
  // One failed request leads to exactly one web request, with the manager's own timeout.
  ASSERT_EQ(platform::RecordingWebRequest::Active()->requests().size(), 1u);
  EXPECT_EQ(platform::RecordingWebRequest::Active()->requests()[0].timeoutSeconds,
            AdsManager::kConnectionTimeout);
  // The answer is handled in a later frame, so the results are read after a step.
  world.Step();
  EXPECT_EQ(Take(), std::vector<std::string>{"available REWARDED Instant money not_available"});
  EXPECT_EQ(world.logs().Count(LogLevel::Warning, "[Kelvora] Some problem with connection."), 1);
  EXPECT_FALSE(manager->hasConnection);
  // A request that starts no ad gives its answer through the return value alone; a caller waiting
  // for the callback would wait for good.
  EXPECT_TRUE(closings.empty());
}

TEST_F(AdsManagerTest, TheConnectionCheckLeavesTheFallbackInterstitialsRecordAlone) {
  sdk().rewardedFill = {AdFillStep{AdFillResult::Fail, 204}};
  manager->CooldownBetweenInterstitials = 0;
  Start();
  Take();
  ASSERT_TRUE(AdsManager::ShowRewardedWithFallback(3, caller, Closing(), "Zone"));
  world.RunFor(sdk().adLength + 0.1f);
  const auto got = Take();
  // Two records come from one request: the check reports the missing rewarded ad under "Zone",
  // while the interstitial keeps its own kind and "Zone_i". If the check wrote into the event of
  // the ad being shown, the "shown" line would carry the wrong kind and placement.
  EXPECT_EQ(std::count(got.begin(), got.end(), "available REWARDED Zone not_available"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "shown INTER Zone_i available"), 1)
      << ::testing::PrintToString(got);
}

// A display error is shown again when the code allows it and the ad is still there; the
// codes that forbid it end the ad at once.
struct DisplayErrorCase {
  // The error code the ad fails with when it is put on screen.
  int code;
  bool rewarded;
  // Whether a second display is expected, seen by an event whose result is "waited".
  bool retried;
  // What the closing callback receives. It can be true without a second display, as for an
  // interstitial that fails with -23.
  bool closedWith;
};
class DisplayErrorTest : public AdsFixture, public ::testing::WithParamInterface<DisplayErrorCase> {};

TEST_P(DisplayErrorTest, DisplayErrorsRetryExceptForTheCodesThatForbidIt) {
  const DisplayErrorCase& c = GetParam();
  (c.rewarded ? sdk().rewardedFill
              : sdk().interstitialFill) = {AdFillStep{AdFillResult::FillFailsToDisplay, c.code}};
  manager->CooldownBetweenInterstitials = 0;
  Start();
  Take();
  // The plain calls are used, not the ones with fallback, so the other kind can't step in and hide
  // the error.
  const auto result = c.rewarded ? AdsManager::ShowRewarded(1, caller, Closing(), "P")
                                 : AdsManager::ShowInter(1, caller, Closing(), "P");
  ASSERT_EQ(result, AdShowResult::OK);
  // Enough for the failure, a second display and that ad's full length.
  world.RunFor(sdk().adLength + 0.2f);
  const auto got = Take();
  // The first three lines are "available", "started" and the display error; the size is checked
  // before index 2 is read.
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(got[2], "displayError " + std::to_string(c.code) + " P");
  const bool waited = std::find_if(got.begin(), got.end(),
                                   [](const std::string& l) { return l.ends_with(" waited"); }) != got.end();
  EXPECT_EQ(waited, c.retried) << ::testing::PrintToString(got);
  EXPECT_EQ(closings, std::vector<bool>{c.closedWith}) << "the closing callback runs once";
}

// Code -1 is tried again for both kinds and closes with true. Codes -23 and -5602 end the ad at
// once, and then the kind decides: an interstitial closes with true, a rewarded ad with false, so
// no reward is given for an ad nobody saw.
INSTANTIATE_TEST_SUITE_P(Codes, DisplayErrorTest,
                         ::testing::Values(DisplayErrorCase{-1, false, true, true},
                                           DisplayErrorCase{-5602, false, false, true},
                                           DisplayErrorCase{-23, false, false, true},
                                           DisplayErrorCase{-1, true, true, true},
                                           DisplayErrorCase{-23, true, false, false},
                                           DisplayErrorCase{-5602, true, false, false}));

TEST_F(AdsManagerTest, AnEarlyCloseCancelsTheRewardAndADestroyedCallerGetsNoCallback) {
  sdk().headlessOutcome = platform::AdHeadlessOutcome::ClosedEarly;
  Start();
  Take();
  ASSERT_EQ(AdsManager::ShowRewarded(-1, caller, Closing(), "PlayerStack"), AdShowResult::OK);
  world.RunFor(sdk().adLength);
  EXPECT_EQ(closings, std::vector<bool>{false});
  EXPECT_EQ(Take().back(), "shown REWARDED PlayerStack canceled");

  // The closed ad has to be loaded again before a second request can succeed.
  world.RunFor(sdk().loadDelay);
  ASSERT_EQ(AdsManager::ShowRewarded(-1, caller, Closing(), "PlayerStack"), AdShowResult::OK);
  // Destroyed while its ad is on screen. At the close the manager has to notice this, log it, drop
  // the callback and still clear the current event.
  engine::Object::Destroy(caller);
  world.RunFor(sdk().adLength);
  EXPECT_EQ(closings.size(), 1u);
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "[Kelvora] Ads Instigator was destroyed or nulled"), 1);
  EXPECT_FALSE(manager->currentAdEvent);
  EXPECT_FALSE(AdsManager::ShowInterWithFallback(1, nullptr, Closing(), "Zone")) << "no caller, no ad";
}

TEST_F(AdsManagerTest, ACallbackThatThrowsStillEndsTheAd) {
  Start();
  ASSERT_EQ(AdsManager::ShowRewarded(
                -1, caller, [](bool) { throw std::runtime_error("reward failed"); }, "P"),
            AdShowResult::OK);
  world.RunFor(sdk().adLength + 0.1f);
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "reward failed"), 1);
  // Both fields have to be cleared despite the exception, or the ended ad would still count as
  // current and its callback as pending.
  EXPECT_FALSE(manager->currentAdEvent);
  EXPECT_FALSE(manager->pendingCallback);
  EXPECT_EQ(Take().back(), "shown REWARDED P watched");
}

TEST_F(AdsManagerTest, TheBannerShowsAndNoAdsTakesItAway) {
  Start();
  // Interstitial and rewarded ad have loaded too but leave no line: their "available" is recorded
  // when they are asked for, the banner's as it loads.
  EXPECT_EQ(Take(), (std::vector<std::string>{"available BANNER banner available",
                                              "started BANNER banner available"}));
  AdsManager::ToggleBanner(true);
  EXPECT_TRUE(mediation->bannerStrip());
  world.Step();
  EXPECT_EQ(Take(), std::vector<std::string>{"shown BANNER banner available"}) << "its revenue";
  AdsManager::DisableAds(false, true);
  EXPECT_FALSE(mediation->bannerStrip());
  // The no-ads flag outlasts the hiding: asking for the banner again must not bring it back.
  AdsManager::ToggleBanner(true);
  EXPECT_FALSE(mediation->bannerStrip());
}

TEST_F(AdsManagerTest, TargetingKeywordsAndTheDeviceTier) {
  // Set before Start, because the purchase keyword is built while the SDK comes up.
  platform::PlayerPrefs::SetInt("FirstPurchaseWas", 1);
  Start(false);
  EXPECT_EQ(mediation->targetingKeywords(),
            (std::vector<std::string>{"app_version:100", "purchase:purchase", "tier:upper"}));
  EXPECT_EQ(
      world.logs().Count(LogLevel::Info, "Keyword recorded: app_version:100, purchase:purchase, tier:upper"),
      1);
  // The return value tells whether something changed: "upper" is already set, so false; "lower" is
  // new, so true.
  EXPECT_FALSE(comp->SetKeyword("tier", "upper"));
  EXPECT_TRUE(comp->SetKeyword("tier", "lower"));

  using Adwright::DeviceSpec;
  // Sits right on the limits. Memory has to be above 5000 and 2000, so 5001 and 2001 pass, while 8
  // processors and 1080 by 1920 are enough as they are.
  const DeviceSpec strong{true, 5001, 2001, 8, 1080, 1920};
  EXPECT_EQ(Adwright::AppLovinComp::DeviceTier(strong), "upper");
  EXPECT_EQ(Adwright::AppLovinComp::DeviceTier(DeviceSpec{}), "upper") << "not a handheld";
  // The unary plus turns each lambda into a plain function pointer; without it the list would hold
  // five different types and the loop wouldn't compile.
  for (auto weaken :
       {+[](DeviceSpec& d) { d.systemMemoryMb = 5000; }, +[](DeviceSpec& d) { d.graphicsMemoryMb = 2000; },
        +[](DeviceSpec& d) { d.processorCount = 7; }, +[](DeviceSpec& d) { d.screenHeight = 1919; },
        +[](DeviceSpec& d) { d.screenWidth = 1079; }}) {
    // A fresh copy each time, so a single value below its limit has to be enough for "lower".
    DeviceSpec d = strong;
    weaken(d);
    EXPECT_EQ(Adwright::AppLovinComp::DeviceTier(d), "lower");
  }
}

TEST_F(AdsManagerTest, ConsentGeographyComesFromTheSdkOnceItIsUp) {
  sdk().consentGeography = platform::ConsentGeography::Gdpr;
  // The holder is still inactive, so there is no SDK to ask and the answer is no, even with the
  // geography set to GDPR.
  EXPECT_FALSE(AdsManager::IsConsentFlowGdpr());
  holder->SetActive(true);
  EXPECT_FALSE(AdsManager::IsConsentFlowGdpr()) << "not before the SDK has initialised";
  world.RunFor(sdk().initDelay);
  EXPECT_TRUE(AdsManager::IsConsentFlowGdpr());
  AdsManager::ShowConsentFlow();
  EXPECT_TRUE(mediation->dialog());
}

TEST_F(AdsManagerTest, ASecondManagerGoesAndOneMadeOnDemandSaysWhatItLacks) {
  Start(false);
  // A Ref turns empty when its object is destroyed, so it can still be tested after the step.
  engine::Ref<AdsManager> second(world.Create("Second")->AddComponent<AdsManager>());
  world.Step();
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "[Kelvora] Two AdsManagers at the same time!"), 1);
  EXPECT_FALSE(second);
  EXPECT_EQ(AdsManager::Instance(), manager);

  engine::Object::Destroy(holder);
  world.Step();
  // The static call reports the missing manager and doesn't make one; the Instance call below does
  // that.
  EXPECT_EQ(AdsManager::ShowInter(1, caller, Closing(), "Zone"), AdShowResult::ERROR);
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "[Kelvora] Ads Manager doesn't exist!"), 1);
  AdsManager* made = AdsManager::Instance();
  ASSERT_TRUE(made);
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "[Kelvora] AdsManager wasn't created yet!"), 1);
  EXPECT_EQ(world.logs().Count(LogLevel::Error,
                               "[Kelvora] The AdsManager object has no AppLovinComp; ads stay off"),
            1);
  EXPECT_FALSE(AdsManager::IsAnyAdReady());
  // NOT_LOADED and not ERROR: a manager exists now, but without its SDK component it has no ads.
  EXPECT_EQ(AdsManager::ShowRewarded(1, caller, Closing(), "P"), AdShowResult::NOT_LOADED);
  EXPECT_EQ(AdsManager::Instance(), made);
}

// Adds the terms component beside the manager and gives it a panel to copy. MakeTemplate has to
// run before Start, while the holder is inactive, since the manager looks at `bUseTermsAndATT`
// when it wakes. `panel` is the template; the panel on screen comes from `terms->panel()`.
class TermsTest : public AdsFixture {
 protected:
  // A panel template: a root with the panel and its three buttons.
  void MakeTemplate() {
    auto* root = world.Create("TermsPanelTemplate");
    // Kept inactive because it is only a pattern and shouldn't be on screen itself.
    root->SetActive(false);
    root->ReplaceTransform<engine::RectTransform>();
    panel = root->AddComponent<Adwright::TermsPanel>();
    auto button = [&](const char* name) {
      auto* go = engine::GameObject::Create(name, root->transform());
      go->ReplaceTransform<engine::RectTransform>();
      return go->AddComponent<engine::Button>();
    };
    panel->acceptButton.Reset(button("Accept"));
    panel->privacyButton.Reset(button("Privacy"));
    panel->termsButton.Reset(button("Terms"));
    terms = holder->AddComponent<Adwright::TermsAndATT>();
    terms->termsPanelPrefab.Reset(panel);
    terms->privacyPolicyUrl = "https://example.com/privacy";
    terms->termsOfUseUrl = "https://example.com/terms";
    manager->bUseTermsAndATT = true;
  }
  Adwright::TermsPanel* panel = nullptr;
  Adwright::TermsAndATT* terms = nullptr;
};

TEST_F(TermsTest, TheAdsWaitForTheTermsAndAcceptingStartsThemForGood) {
  MakeTemplate();
  auto* canvas = world.Create("Canvas");
  canvas->ReplaceTransform<engine::RectTransform>();
  terms->panelCanvas.Reset(canvas->AddComponent<engine::Canvas>());
  Start(false);
  // The SDK's start-up time has passed, but the manager hasn't begun: it waits for the accept
  // button.
  EXPECT_FALSE(manager->initialized);
  engine::Ref<Adwright::TermsPanel> shown(terms->panel());
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->transform()->parent(), canvas->transform());
  shown->privacyButton->Press();
  shown->termsButton->Press();
  EXPECT_EQ(platform::RecordingBrowser::Active()->opened(),
            (std::vector<std::string>{"https://example.com/privacy", "https://example.com/terms"}));
  // Accepting works inside the press: the manager is initialised, the choice saved and the consent
  // passed on before any frame runs. The panel itself goes with the next step.
  shown->acceptButton->Press();
  EXPECT_TRUE(manager->initialized);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("UserAcceptTerms"), 1);
  EXPECT_TRUE(mediation->hasUserConsent());
  world.Step();
  EXPECT_FALSE(shown);
  // The SDK starts only after the acceptance, so its start-up time has to be waited for again
  // before the loads.
  world.RunFor(sdk().initDelay + sdk().loadDelay);
  EXPECT_TRUE(AdsManager::IsAnyAdReady());

  // A later start with the terms accepted initialises at once.
  bool ran = false;
  // The saved acceptance makes Begin run its callback before it returns, without a panel.
  terms->Begin([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_FALSE(terms->panel());
}

TEST_F(TermsTest, WithoutACanvasThePanelCantShowAndSaysSo) {
  MakeTemplate();
  // `panelCanvas` is left empty and the world has no canvas to use instead. With no panel there is
  // nothing to accept, so the manager stays uninitialised.
  Start(false);
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "Adwright: Unable to find proper canvas for Terms panel!"),
            1);
  EXPECT_FALSE(manager->initialized);
}

}  // namespace
