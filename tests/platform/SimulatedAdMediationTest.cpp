// The simulated ad mediation: loads that follow the fill script, a shown ad that covers and
// pauses the game, the banner strip and the two dialogs, every callback on a later frame.
#include "platform/SimulatedAdMediation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "platform/SdkCallLog.h"
#include "platform/SdkSettings.h"

namespace {

using platform::AdFillResult;
using platform::AdFillStep;
using platform::AdFormat;
using platform::SimulatedAdMediation;

constexpr const char* kInter = "inter-1";
constexpr const char* kRewarded = "rewarded-1";

// Records every event of the mediation as one line: "<format> <event>[ <detail>]".
class MediationTest : public ::testing::Test {
 protected:
  // Ownership passes to SetCurrent, and the tests go on through the raw pointer, which is taken
  // before the move empties the unique_ptr. A test may call this again to swap in another service,
  // and the pointer then follows the new one.
  void Make(bool interactive = false) {
    auto m = std::make_unique<SimulatedAdMediation>(interactive);
    mediation = m.get();
    platform::AdMediation::SetCurrent(std::move(m));
    // The listeners end with this object.
    engine::GameObject* owner = world.Create("Listener");
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
      // Captured by value in each lambda below, because the listeners run long after this loop
      // pass has ended.
      const std::string n = platform::AdFormatName(f);
      auto& e = mediation->EventsOf(f);
      e.loaded.AddLambda([this, n](const std::string&, const platform::AdInfo&) { Got(n + " loaded"); },
                         owner);
      e.loadFailed.AddLambda(
          [this, n](const std::string&, const platform::AdError& err) {
            Got(n + " loadFailed " + std::to_string(err.code));
          },
          owner);
      e.displayed.AddLambda(
          [this, n](const std::string&, const platform::AdInfo& i) { Got(n + " displayed " + i.placement); },
          owner);
      e.displayFailed.AddLambda(
          [this, n](const std::string&, const platform::AdError& err, const platform::AdInfo&) {
            Got(n + " displayFailed " + std::to_string(err.code));
          },
          owner);
      e.hidden.AddLambda([this, n](const std::string&, const platform::AdInfo&) { Got(n + " hidden"); },
                         owner);
      e.revenuePaid.AddLambda(
          [this, n](const std::string&, const platform::AdInfo& i) {
            // Runs in whichever test shows a full-screen ad, so a payment of zero fails there even
            // if the order of events is right.
            EXPECT_GT(i.revenue, 0.0);
            Got(n + " revenue");
          },
          owner);
      e.rewardReceived.AddLambda([this, n](const std::string&, const platform::AdReward&,
                                           const platform::AdInfo&) { Got(n + " reward"); },
                                 owner);
    }
    mediation->banner.loaded.AddLambda(
        [this](const std::string&, const platform::AdInfo&) { Got("banner loaded"); }, owner);
    mediation->banner.revenuePaid.AddLambda(
        [this](const std::string&, const platform::AdInfo&) { Got("banner revenue"); }, owner);
    mediation->initialized.AddLambda(
        [this](const platform::AdMediationConfiguration&) { Got("initialized"); }, owner);
  }
  void Got(const std::string& what) {
    // The flag is up only while Call runs its function, so this catches a callback fired
    // synchronously. The event is still recorded, and the later comparison shows where it came.
    EXPECT_FALSE(inCall) << what << " arrived inside the call that caused it";
    events.push_back(what);
  }
  template <class F>
  void Call(F&& f) {
    inCall = true;
    f();
    inCall = false;
  }
  // The log is cleared at the end, so tests start without the "initialized" line. A failed ASSERT
  // here leaves only this helper, and the test itself goes on.
  void Initialise() {
    Call([&] { mediation->Initialize(); });
    world.RunFor(settings().initDelay);
    ASSERT_TRUE(mediation->IsInitialized());
    events.clear();
  }
  // Both requests leave in the same call, so one load delay covers the two of them. What arrives
  // depends on the fill scripts; most callers drop the load events with Take.
  void LoadBoth() {
    Call([&] {
      mediation->Load(AdFormat::Interstitial, kInter);
      mediation->Load(AdFormat::Rewarded, kRewarded);
    });
    world.RunFor(settings().loadDelay);
  }
  // Gives a reference, so an assignment through it changes the current settings themselves.
  static platform::AdMediationSettings& settings() { return platform::SdkSettings::Current().ads; }
  // Hands over the log and leaves it empty, so each comparison sees just the events since the
  // previous Take.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  engine::testing::World world;
  SimulatedAdMediation* mediation = nullptr;
  std::vector<std::string> events;
  bool inCall = false;
};

TEST_F(MediationTest, LoadsFollowTheFillScriptCyclingAfterTheLoadDelay) {
  // Three steps against four loads: the fourth has to wrap round to the first step and report
  // -1009 again.
  settings().interstitialFill = {AdFillStep{AdFillResult::Fail, -1009}, AdFillStep{AdFillResult::Fail, 204},
                                 AdFillStep{AdFillResult::Fill, 0}};
  Make();
  Call([&] { mediation->Load(AdFormat::Interstitial, kInter); });
  EXPECT_TRUE(Take().empty()) << "nothing before initialisation is done";
  world.Step();
  // A load before initialisation fails with -1 on the next frame, without waiting for the load
  // delay. It uses up no step of the script, since the first load after Initialise still gets
  // -1009.
  EXPECT_EQ(Take(), std::vector<std::string>{"interstitial loadFailed -1"});
  Initialise();

  std::vector<std::string> outcomes;
  for (int i = 0; i < 4; ++i) {
    Call([&] { mediation->Load(AdFormat::Interstitial, kInter); });
    world.RunFor(settings().loadDelay - 0.1f);
    EXPECT_TRUE(events.empty()) << "not before the load delay";
    world.RunFor(0.1f);
    for (auto& e : Take()) outcomes.push_back(e);
    // True on the third pass only, the one step that fills. The extra load must be silent and take
    // no step: had it used up the wrapped -1009, the fourth outcome would be 204.
    if (mediation->IsReady(AdFormat::Interstitial, kInter)) {
      Call([&] { mediation->Load(AdFormat::Interstitial, kInter); });  // a loaded ad is kept, not reloaded
      world.RunFor(settings().loadDelay);
      EXPECT_TRUE(Take().empty());
      // The ad has to be spent before the last pass, because a load is ignored while one is held
      // and the list would end with three outcomes. Headless, it closes by itself within the ad
      // length.
      Call([&] { mediation->Show(AdFormat::Interstitial, kInter, "use it up"); });
      world.RunFor(settings().adLength + 0.1f);
      Take();
    }
  }
  EXPECT_EQ(outcomes,
            (std::vector<std::string>{"interstitial loadFailed -1009", "interstitial loadFailed 204",
                                      "interstitial loaded", "interstitial loadFailed -1009"}));
}

TEST_F(MediationTest, AShownAdCoversTheGamePausesItsTimeAndHeadlessClosesItselfWatched) {
  Make();
  Initialise();
  LoadBoth();
  Take();
  // Taken before the show, and compared for exact equality later, since a paused clock must not
  // move even by one frame.
  const double gameTime = engine::Time::timeAsDouble;
  Call([&] { mediation->Show(AdFormat::Rewarded, kRewarded, "Open Toy Robot"); });
  ASSERT_TRUE(mediation->isShowingAd());
  // The ad stops being ready inside the Show call, a frame before its displayed event arrives.
  EXPECT_FALSE(mediation->IsReady(AdFormat::Rewarded, kRewarded));
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"rewarded displayed Open Toy Robot", "rewarded revenue"}));

  // Everything under any point of the screen is the ad's: the game gets no touch.
  engine::Canvas::ForceUpdateCanvases();
  // The middle and two opposite corners. The ad's canvas must come first among the hits, as that
  // is the one a touch would go to.
  for (engine::Vector2 p : {engine::Vector2{5, 5}, engine::Vector2{540, 960}, engine::Vector2{1075, 1915}}) {
    auto hits = engine::EventSystem::current()->RaycastAll(p);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().canvas->gameObject(), mediation->adPanel());
  }
  // The ad ends on schedule although game time is frozen, so its countdown can't depend on the
  // game's scaled clock.
  world.RunFor(settings().adLength - 0.5f);
  EXPECT_EQ(engine::Time::timeAsDouble, gameTime) << "game time stands still while the ad shows";
  EXPECT_TRUE(mediation->isShowingAd());
  world.RunFor(0.5f);
  EXPECT_FALSE(mediation->isShowingAd());
  // The ad is gone from the screen first and its events follow a frame later, with the reward
  // ahead of hidden. A listener for hidden can thus already know whether the reward was earned.
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"rewarded reward", "rewarded hidden"}));
  world.Step();
  EXPECT_GT(engine::Time::timeAsDouble, gameTime);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);

  // The call log has the request and each outcome, with format, placement and result.
  bool sawShow = false, sawHide = false;
  for (const auto& line : platform::SdkCallLog::For("ads").Entries()) {
    if (line["call"] == "show") {
      // Each show entry overwrites the flag, so the last one in the log decides, and likewise for
      // hide.
      sawShow =
          line["format"] == "rewarded" && line["placement"] == "Open Toy Robot" && line["result"] == "shown";
    }
    if (line["call"] == "hide") sawHide = line["result"] == "watched";
  }
  EXPECT_TRUE(sawShow);
  EXPECT_TRUE(sawHide);
}

TEST_F(MediationTest, HeadlessClosedEarlyEndsAtHalfItsLengthWithoutAReward) {
  settings().headlessOutcome = platform::AdHeadlessOutcome::ClosedEarly;
  Make();
  Initialise();
  LoadBoth();
  Take();
  Call([&] { mediation->Show(AdFormat::Rewarded, kRewarded, "SpeedBooster"); });
  // Half the length is when this outcome closes the ad; the extra step delivers hidden. Revenue
  // was paid at display and stays paid, only the reward is missing.
  world.RunFor(settings().adLength / 2);
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"rewarded displayed SpeedBooster", "rewarded revenue",
                                              "rewarded hidden"}));
}

TEST_F(MediationTest, InTheWindowThePlayerClosesTheAdAndAnEarlyCloseForfeitsTheReward) {
  Make(/*interactive=*/true);
  Initialise();
  LoadBoth();
  Take();
  Call([&] { mediation->Show(AdFormat::Rewarded, kRewarded, "PlayerSpeed"); });
  world.RunFor(1.0f);
  // Checks just that the panel has a text, not what it says.
  auto* countdown = mediation->adPanel()->GetComponentInChildren<engine::Text>();
  ASSERT_TRUE(countdown);
  ASSERT_TRUE(mediation->adCloseButton());
  Call([&] { mediation->adCloseButton()->Press(); });
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"rewarded displayed PlayerSpeed", "rewarded revenue",
                                              "rewarded hidden"}));

  // Watched to the end: the reward comes as the countdown ends, the ad waits for the close.
  world.RunFor(settings().loadDelay);
  // The first ad was used up by its show, so a second one has to be loaded.
  Call([&] { mediation->Load(AdFormat::Rewarded, kRewarded); });
  world.RunFor(settings().loadDelay);
  Take();
  Call([&] { mediation->Show(AdFormat::Rewarded, kRewarded, "PlayerSpeed"); });
  // A second past the end the ad is still up, where a headless one would have closed itself.
  world.RunFor(settings().adLength + 1.0f);
  EXPECT_TRUE(mediation->isShowingAd());
  EXPECT_EQ(Take(), (std::vector<std::string>{"rewarded displayed PlayerSpeed", "rewarded revenue",
                                              "rewarded reward"}));
  Call([&] { mediation->adCloseButton()->Press(); });
  world.Step();
  // Closing brings hidden alone: the reward already came with the countdown and must not be given
  // twice.
  EXPECT_EQ(Take(), std::vector<std::string>{"rewarded hidden"});
}

TEST_F(MediationTest, ShowsThatCantPlayFailOnALaterFrameWithTheirCodes) {
  // The load succeeds and the display is refused with -5602. The refusal holds for one show: the
  // second try below plays the same loaded ad without a new Load.
  settings().rewardedFill = {AdFillStep{AdFillResult::FillFailsToDisplay, -5602}};
  Make();
  Initialise();
  // Nothing is loaded yet. Its events are dropped by the Take below, so this checks only that
  // nothing arrives inside the call.
  Call([&] { mediation->Show(AdFormat::Interstitial, kInter, "early"); });
  LoadBoth();
  Take();
  Call([&] { mediation->Show(AdFormat::Rewarded, kRewarded, "first try"); });
  world.Step();
  EXPECT_EQ(Take(), std::vector<std::string>{"rewarded displayFailed -5602"});
  EXPECT_TRUE(mediation->IsReady(AdFormat::Rewarded, kRewarded)) << "refused before the screen, still loaded";

  // Three shows in one frame, answered in the order asked: -24 for a unit with no ad, then the
  // rewarded ad plays, then -23 for the interstitial. The last one is loaded, but the rewarded ad
  // already holds the screen from within the same call.
  Call([&] {
    mediation->Show(AdFormat::Interstitial, "unknown-unit", "never loaded");
    mediation->Show(AdFormat::Rewarded, kRewarded, "second try");
    mediation->Show(AdFormat::Interstitial, kInter, "while another shows");
  });
  world.Step();
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"interstitial displayFailed -24", "rewarded displayed second try",
                                      "rewarded revenue", "interstitial displayFailed -23"}));
}

TEST_F(MediationTest, TheBannerIsAStripAtTheBottomThatPaysWhileItShows) {
  settings().bannerRefresh = 10.0f;
  Make();
  Initialise();
  Call([&] { mediation->CreateBanner("banner-1", platform::BannerPosition::BottomCenter); });
  // Creating the banner starts its load, with no Load call as the full-screen formats need.
  world.RunFor(settings().loadDelay);
  EXPECT_EQ(Take(), std::vector<std::string>{"banner loaded"});
  EXPECT_FALSE(mediation->bannerStrip()) << "created, not shown yet";
  Call([&] { mediation->ShowBanner("banner-1"); });
  ASSERT_TRUE(mediation->bannerStrip());
  world.Step();
  EXPECT_EQ(Take(), std::vector<std::string>{"banner revenue"});
  engine::Canvas::ForceUpdateCanvases();
  // Screen points count y from the bottom, so 40 lies within the strip and 1000 well above it.
  auto bottom = engine::EventSystem::current()->RaycastAll({540, 40});
  ASSERT_FALSE(bottom.empty());
  EXPECT_EQ(bottom.front().canvas->gameObject(), mediation->bannerStrip());
  EXPECT_TRUE(engine::EventSystem::current()->RaycastAll({540, 1000}).empty())
      << "the rest of the screen is the game's";

  // The refresh timer has to run out and the new ad then takes a load delay, so both are waited
  // for.
  world.RunFor(settings().bannerRefresh + settings().loadDelay);
  EXPECT_EQ(Take(), (std::vector<std::string>{"banner loaded", "banner revenue"})) << "a refresh pays again";
  Call([&] { mediation->HideBanner("banner-1"); });
  // The strip goes inside the call, no frame needed.
  EXPECT_FALSE(mediation->bannerStrip());
}

TEST_F(MediationTest, TheConsentDialogAsksAndAnswersLaterHeadlessItClosesByItself) {
  Make(/*interactive=*/true);
  int answers = 0;
  std::optional<platform::AdError> lastError;
  // One callback and one counter serve all three requests, so the expected count runs 1, 2, 3
  // through the test. It checks inCall itself because it doesn't go through Got.
  auto callback = [&](const std::optional<platform::AdError>& e) {
    EXPECT_FALSE(inCall);
    ++answers;
    lastError = e;
  };
  Call([&] { mediation->ShowConsentFlowForExistingUser(callback); });
  world.Step();
  ASSERT_EQ(answers, 1);
  EXPECT_TRUE(lastError) << "no dialog before initialisation";
  Initialise();

  Call([&] { mediation->ShowConsentFlowForExistingUser(callback); });
  // The dialog is up as soon as the call returns; only the answer waits for a later frame.
  ASSERT_TRUE(mediation->dialog());
  ASSERT_EQ(mediation->dialogButtons().size(), 2u);
  world.Step(3);
  EXPECT_EQ(answers, 1) << "the window waits for the player";
  // The first button is the one that grants consent. The dialog closes and the consent is set
  // within the press, and the callback follows on the next frame.
  mediation->dialogButtons()[0]->Press();
  EXPECT_FALSE(mediation->dialog());
  EXPECT_TRUE(mediation->hasUserConsent());
  world.Step();
  EXPECT_EQ(answers, 2);
  EXPECT_FALSE(lastError);

  Call([&] { mediation->ShowMediationDebugger(); });
  ASSERT_TRUE(mediation->dialog());
  ASSERT_EQ(mediation->dialogButtons().size(), 1u);
  mediation->dialogButtons()[0]->Press();
  EXPECT_FALSE(mediation->dialog());

  // Replaces the interactive service by a headless one, which has to be initialised anew.
  Make(/*interactive=*/false);
  Initialise();
  Call([&] { mediation->ShowConsentFlowForExistingUser(callback); });
  world.Step(2);
  EXPECT_FALSE(mediation->dialog());
  EXPECT_EQ(answers, 3);
}

TEST_F(MediationTest, AServiceReplacedWhileItsAdShowsGivesTheGameItsTimeBackAndCallsNoMore) {
  Make();
  Initialise();
  LoadBoth();
  Call([&] { mediation->Show(AdFormat::Interstitial, kInter, "x"); });
  world.Step();
  // Drops the display events, so the empty log at the end speaks only of what came after the
  // replacement.
  Take();
  engine::GameObject* panel = mediation->adPanel();
  ASSERT_TRUE(panel);
  // From here on the test leaves the mediation pointer alone, since its owner has been told to let
  // go. The time scale must be back at once, without a frame in between.
  platform::AdMediation::SetCurrent(nullptr);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  // Runs past the moment the ad would have closed itself, when a timer left behind would report
  // hidden.
  world.RunFor(settings().adLength + 0.5f);
  EXPECT_TRUE(Take().empty());
}

}  // namespace
