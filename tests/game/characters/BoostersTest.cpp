// The on-screen booster offers and the offer window they open, from the shop's templates.
#include "game/characters/Boosters.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Tween.h"
#include "game/characters/BoosterVisual.h"
#include "game/framework/EnumText.h"
#include "platform/PlayerPrefs.h"
#include "tests/game/characters/BoostersFixture.h"

namespace {

using boosterstest::BoostersFixture;
using platform::PlayerPrefs;

// Fractions of a second are cut off, not rounded: 125.7 gives 2:05 and 59.99 stays 0:59. Whole
// hours drop out, so 3700 = 3600 + 100 shows 1:40, and a negative time shows as zero.
TEST(BoosterTimerText, ShowsMinutesAndTwoDigitSecondsWithoutHours) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{125.7f, "2:05"},  {3700.0f, "1:40"}, {59.99f, "0:59"},
               {600.0f, "10:00"}, {0.0f, "0:00"},    {-3.0f, "0:00"}};
  for (const Case& c : cases) EXPECT_EQ(BoosterVisual::TimerText(c.seconds), c.text) << c.seconds;
}

class BoostersTest : public BoostersFixture {};

TEST_F(BoostersTest, EntriesCycleInAndOutOnlyOnceTheCyclesStart) {
  Start();
  Compose();
  // Equal bounds leave a single possible wait, so the times in the table below can be worked out
  // exactly.
  boosters->_minTimeDelay = boosters->_maxTimeDelay = 5.0f;
  boosters->_timeToShowBooster = 3.0f;
  world.RunFor(20.0f);
  for (const auto& e : boosters->_uiBoosters) {
    EXPECT_FALSE(Shown(e.get())) << "held back until the tutorial is over";
    EXPECT_FALSE(e->button()->interactable());
  }

  boosters->StartOfferCycles();
  // With a wait of 5 and 3 in view, entries come in at 5, leave at 8 and return at 13. The samples
  // sit just before each change and 0.7 after it, which leaves time for the slide.
  struct Step {
    float until;
    bool shown;
  } steps[] = {{4.8f, false}, {5.7f, true}, {7.9f, true}, {8.7f, false}, {12.8f, false}, {13.7f, true}};
  float now = 0.0f;
  for (const Step& s : steps) {
    // The steps hold absolute times, so only the difference from the last sample is run.
    world.RunFor(s.until - now);
    now = s.until;
    for (const auto& e : boosters->_uiBoosters) {
      EXPECT_EQ(Shown(e.get()), s.shown) << e->KindName() << " at " << s.until;
      if (s.shown) {
        EXPECT_NEAR(EntryX(e.get()), boosters->_showOffset.x, 0.01f);
      }
    }
  }
  EXPECT_TRUE(Entry(BoosterType::SpeedBooster)->button()->interactable());
}

struct DeclineCase {
  const char* name;
  bool adsLoaded;
  int stored;  // -1: nothing saved yet
  int offeredAfter;
  int storedAfter;  // -1: still nothing saved
};

// The fixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class DeclinedOfferTest : public BoostersFixture, public ::testing::WithParamInterface<DeclineCase> {};

TEST_P(DeclinedOfferTest, ClosingTheOfferMakesTheNextOneLongerOnceTheEntrySlidesOut) {
  const DeclineCase& c = GetParam();
  // Saved before Compose initialises the boosters, so the value is in place whenever they read it.
  // A case with -1 leaves the key unset, and the first offer is then 2 minutes.
  if (c.stored >= 0) PlayerPrefs::SetInt("SpeedBooster", c.stored);
  Start(c.adsLoaded);
  Compose();
  Booster* speed = Entry(BoosterType::SpeedBooster);
  boosters->ShowBooster(speed);
  world.RunFor(0.6f);
  speed->button()->Press();
  ASSERT_TRUE(window->isShowing);
  EXPECT_EQ(window->_tittleText->text(), "BOOSTER!");
  EXPECT_EQ(window->_offerText->text(), "Fast Speed");
  EXPECT_EQ(window->_mainButtonText->text(), "GET");
  EXPECT_EQ(window->_durationText->text(), std::to_string(c.stored >= 0 ? c.stored : 2) + " minutes");
  EXPECT_EQ(GetLive(), c.adsLoaded);
  PressExit();
  EXPECT_FALSE(window->isShowing) << "exit works with or without an ad";
  EXPECT_EQ(speed->offeredMinutes, c.stored >= 0 ? c.stored : 2) << "nothing grows before the slide-out";

  // The minutes grow here and not at the exit press, and the new value is saved by the same call.
  // A second call without a new decline leaves it alone.
  boosters->HideBooster(speed);
  EXPECT_EQ(speed->offeredMinutes, c.offeredAfter);
  EXPECT_EQ(PlayerPrefs::HasKey("SpeedBooster"), c.storedAfter >= 0);
  if (c.storedAfter >= 0) {
    EXPECT_EQ(PlayerPrefs::GetInt("SpeedBooster"), c.storedAfter);
  }
  boosters->HideBooster(speed);
  EXPECT_EQ(speed->offeredMinutes, c.offeredAfter) << "one decline grows the offer once";

  world.RunFor(0.6f);
  boosters->OpenBoosterOffer(speed, nullptr);
  EXPECT_EQ(window->_durationText->text(), std::to_string(c.offeredAfter) + " minutes");
}

// The limit is tested before the growth: 11 is below 12 and goes on to 13, while 12 stays. With no
// ad ever loaded, closing does not count as a decline, so the offer stays at 2 and no key is
// written.
INSTANTIATE_TEST_SUITE_P(Boosters, DeclinedOfferTest,
                         ::testing::Values(DeclineCase{"AdsLoadedGrowsTwoToFour", true, -1, 4, 4},
                                           DeclineCase{"NoAdEverLoadedChangesNothing", false, -1, 2, -1},
                                           DeclineCase{"ElevenGrowsOnceMore", true, 11, 13, 13},
                                           DeclineCase{"TwelveStays", true, 12, 12, 12}),
                         [](const ::testing::TestParamInfo<DeclineCase>& test) {
                           // GoogleTest puts this text into the test's name, so each case name
                           // must be unique and hold only letters, digits or underscores.
                           return std::string(test.param.name);
                         });

TEST_F(BoostersTest, AnOfferBeforeAnyAdLoadedWaitsDisabledWithTheSpinningMark) {
  Start(/*loaded=*/false);
  Compose();
  boosters->OpenBoosterOffer(Entry(BoosterType::StackBooster), nullptr);
  EXPECT_FALSE(GetLive());
  EXPECT_EQ(window->_videoImage->sprite(), window->_reloadIcon.get());
  EXPECT_TRUE(window->_reloadIcontweenAnimation->isPlaying());
  PressGet();
  // Longer than a whole ad: had the press started one, its reward would have arrived by now and
  // made the entry active.
  world.RunFor(sdk().adLength + 1.0f);
  EXPECT_FALSE(mediation->isShowingAd());
  EXPECT_FALSE(Entry(BoosterType::StackBooster)->IsActive()) << "a disabled button asks for no ad";
  EXPECT_TRUE(window->isShowing);
}

TEST_F(BoostersTest, ARewardedOfferRunsTheBoosterWithItsCountdownUntilItEnds) {
  Start();
  Compose();
  Booster* speed = Entry(BoosterType::SpeedBooster);
  boosters->OpenBoosterOffer(speed, nullptr);
  ASSERT_TRUE(GetLive());
  EXPECT_EQ(window->_videoImage->sprite(), window->_adsIcon.get());
  PressGet();
  EXPECT_FALSE(window->isShowing);
  EXPECT_FALSE(speed->IsActive()) << "nothing before the ad is watched";
  world.RunFor(sdk().adLength + 0.2f);
  ASSERT_TRUE(speed->IsActive());
  EXPECT_TRUE(boosters->IsActive(BoosterType::SpeedBooster));
  // The offer was opened without ShowBooster, so the entry may still be sliding in at this point.
  EXPECT_TRUE(Shown(speed) || engine::Tween::IsTweening(speed->transform()));
  EXPECT_FLOAT_EQ(controller->moveSpeed, kBaseSpeed * Boosters::kSpeedMultiplier);
  BoosterVisual* visual = speed->_boosterVisual.get();
  // The booster starts at 120 seconds and a fraction has already passed, so 119 whole seconds are
  // left.
  EXPECT_EQ(visual->_timerText->text(), "1:59");
  EXPECT_TRUE(visual->_timerText->gameObject()->activeSelf());
  EXPECT_EQ(visual->_boosterText->text(), "REFRESH");
  EXPECT_EQ(visual->_mainImage->color(), visual->_mainBlue);

  // Hiding has no effect while the booster runs; the entry leaves only after the booster has
  // ended.
  boosters->HideBooster(speed);
  world.RunFor(60.0f);
  EXPECT_TRUE(Shown(speed)) << "a running entry stays in view";
  EXPECT_EQ(visual->_timerText->text(), "0:59");
  world.RunFor(60.0f);
  EXPECT_FALSE(speed->IsActive());
  EXPECT_FALSE(boosters->IsActive(BoosterType::SpeedBooster));
  EXPECT_FLOAT_EQ(controller->moveSpeed, kBaseSpeed);
  EXPECT_EQ(visual->_boosterText->text(), "SPEED");
  EXPECT_EQ(visual->_mainImage->color(), visual->_mainOrange);
  EXPECT_FALSE(visual->_timerText->gameObject()->activeSelf());
  world.RunFor(0.6f);
  EXPECT_FALSE(Shown(speed)) << "an ended booster slides out";
  EXPECT_EQ(speed->offeredMinutes, 2) << "a taken offer was no decline";
}

TEST_F(BoostersTest, ARefreshAddsTwoMinutesToTheWholeSecondsLeft) {
  Start();
  Compose();
  Booster* speed = Entry(BoosterType::SpeedBooster);
  BoosterVisual* visual = speed->_boosterVisual.get();
  boosters->OpenBoosterOffer(speed, nullptr);
  TakeAndWatch();
  while (visual->remainingSeconds > 90.5f) world.Step();
  // The loop above stops at the first step that reaches 90.5 or less, so the whole seconds left
  // are exactly 90 and the sum below is known.
  ASSERT_GT(visual->remainingSeconds, 90.0f);
  speed->button()->Press();
  EXPECT_EQ(window->_mainButtonText->text(), "REFRESH");
  EXPECT_EQ(window->_durationText->text(), "+2 minutes");
  PressGet();
  while (visual->remainingSeconds < 150.0f) {
    // Keeps the loop from running forever: with no ad showing and no time left, the refresh can no
    // longer come.
    ASSERT_TRUE(mediation->isShowingAd() || visual->remainingSeconds > 0.0f);
    world.Step();
  }
  // 90 whole seconds + 120 = 210, shown as 3:30. The entry and its visual each expose a remaining
  // time, and both must take the refresh.
  EXPECT_EQ(visual->_timerText->text(), "3:30");
  EXPECT_NEAR(speed->remainingSeconds, 210.0f, 0.1f);
  world.RunFor(209.0f);
  EXPECT_TRUE(speed->IsActive()) << "the refreshed time, not the first one, ends it";
  world.RunFor(1.5f);
  EXPECT_FALSE(speed->IsActive());
}

TEST_F(BoostersTest, AllActiveOnlyWhileEveryEntryRunsAndTheMoneyBoosterDoublesTakings) {
  Start();
  Compose();
  EXPECT_FALSE(IBoostersState::AllBoostersActive());
  EXPECT_FLOAT_EQ(IBoostersState::MoneyMultiplierNow(), 1.0f);
  for (BoosterType kind : {BoosterType::MoneyBooster, BoosterType::SpeedBooster, BoosterType::StackBooster}) {
    EXPECT_FALSE(boosters->AllActive());
    // Gives the next ad time to load after the one just watched; without it the offer could open
    // with a disabled button.
    world.RunFor(sdk().loadDelay + 0.1f);
    boosters->OpenBoosterOffer(Entry(kind), nullptr);
    TakeAndWatch();
    ASSERT_TRUE(Entry(kind)->IsActive()) << EnumText(kind);
  }
  EXPECT_TRUE(IBoostersState::AllBoostersActive());
  EXPECT_FLOAT_EQ(IBoostersState::MoneyMultiplierNow(), 2.0f);
  // Covers the full two minutes of the booster started last; the money booster was started first,
  // so it is over too.
  world.RunFor(120.0f);
  EXPECT_FALSE(IBoostersState::AllBoostersActive());
  EXPECT_EQ(IBoostersState::MoneyMultiplierNow(), 1.0f) << "exactly 1 once the money booster ends";

  boosters->_uiBoosters.clear();
  EXPECT_TRUE(boosters->AllActive()) << "no entries: nothing is idle";
}

TEST_F(BoostersTest, TheWindowShowsOneOfferAtATimeAndAPurchaseIsNeverWaitingForAnAd) {
  Start(/*loaded=*/false);
  Compose();
  // The second offer's callback adds 10 rather than 1, so the count tells which offer's callback
  // ran.
  int got = 0, closed = 0, windowClosed = 0;
  window->AddClosedListener(engine::Event<>::Handler::Lambda([&] { ++windowClosed; }, window));
  window->ShowOffer(
      nullptr, "First", "one", "GET", false, "2 minutes", [&] { ++got; }, [&] { ++closed; });
  window->SetAdReady(false);
  // Asked for while the first offer is open, this one is ignored: the title stays and its callback
  // does not run.
  window->ShowOffer(
      nullptr, "Second", "two", "GET", false, "4 minutes", [&] { got += 10; }, nullptr);
  EXPECT_EQ(window->_tittleText->text(), "First");
  window->SetAdReady(true);
  EXPECT_TRUE(GetLive()) << "the open offer's button follows the latest ad state";
  PressExit();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(got, 0);
  EXPECT_EQ(windowClosed, 1);

  window->SetAdReady(false);
  // The fifth argument marks a purchase: the button is live although no ad is ready, the video
  // icon is hidden and the label moves to the centre.
  window->ShowOffer(
      nullptr, "", "Turn off ads", "$2.99", true, "FOREVER!", [&] { ++got; }, nullptr);
  EXPECT_TRUE(GetLive()) << "paid in the store, not with an ad";
  EXPECT_FALSE(window->_videoImage->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(window->_mainButtonText->transform()->localPosition().x, 0.0f);
  PressGet();
  EXPECT_EQ(got, 1);
  // Taking an offer closes the window too, so the listener hears of get as well as exit.
  EXPECT_EQ(windowClosed, 2);

  world.RunFor(0.2f);
  window->ShowOffer(
      nullptr, "BOOSTER!", "Fast Speed", "GET", false, "2 minutes", [] {}, nullptr);
  EXPECT_TRUE(window->isShowing) << "a new offer may open while the last one shrinks";
  EXPECT_TRUE(window->_videoImage->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(window->_mainButtonText->transform()->localPosition().x, window->buttonLabelX);
  // Without this, the position check above could not tell the restored place from the centred one.
  EXPECT_NE(window->buttonLabelX, 0.0f);
  // Long enough for the earlier close to have finished; if it were still running, it would hide
  // the background and shrink the popup under the new offer.
  world.RunFor(0.6f);
  EXPECT_TRUE(window->_darkBG->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(window->_popup->localScale().x, 1.0f);
  PressExit();
  world.RunFor(0.6f);
  EXPECT_FALSE(window->_darkBG->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(window->_popup->localScale().x, 0.0f);
}

}  // namespace
