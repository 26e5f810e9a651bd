// The publisher's ad buttons and the privacy-settings button.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/monetization/AdButton.h"
#include "game/monetization/InterstitialButton.h"
#include "game/monetization/UIUMPSettingsButton.h"
#include "platform/SdkCallLog.h"
#include "tests/game/monetization/AdsFixture.h"

namespace {

using adstest::AdsFixture;
using engine::LogLevel;

// Puts the button components on UI objects, presses them through the engine's Button and judges
// them by the log, the recorded ad events and whether the button can be pressed. A press for an ad
// goes through the ads manager to the simulated mediation, and the ad's end turns the button on
// again. The component is in place before Start, which wakes the manager and runs the clock until
// the SDK is up.
class AdButtonsTest : public AdsFixture {
 protected:
  template <class T>
  T* OnButton(const std::string& name, engine::Button** button) {
    auto* go = world.Create(name);
    go->ReplaceTransform<engine::RectTransform>();
    *button = go->AddComponent<engine::Button>();
    // T goes on after the Button, so the Button is already on the object when T is added.
    return go->AddComponent<T>();
  }
};

TEST_F(AdButtonsTest, TheInterstitialButtonSaysWhyNoAdCameAndStaysOffWhileOneShows) {
  engine::Button* button = nullptr;
  OnButton<Adwright::InterstitialButton>("Inter", &button);
  Start();
  button->Press();
  // The cooldown already runs while the ads load, so 27 seconds are left here, where the press
  // right after an ad further down is told 30.
  EXPECT_TRUE(world.logs().Contains(
      LogLevel::Info, "[Kelvora] Cooldown for ad has not finished! Can show inter in 27 seconds"));
  EXPECT_TRUE(button->interactable());
  world.RunFor(static_cast<float>(manager->CooldownBetweenInterstitials));
  button->Press();
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "[Kelvora] Inter was shown"), 1);
  EXPECT_FALSE(button->interactable());
  button->Press();
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "[Kelvora] Inter was shown"), 1)
      << "a second click can't happen";
  world.RunFor(sdk().adLength + 0.1f);
  EXPECT_TRUE(button->interactable());
  button->Press();
  // The ad is still reloading too, but the cooldown is the reason given. Only with the cooldown at
  // 0 does a press get as far as the missing ad.
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "[Kelvora] Ad has not been loaded yet"), 0);
  EXPECT_TRUE(world.logs().Contains(LogLevel::Info,
                                    "[Kelvora] Cooldown for ad has not finished! Can show inter in 30"));

  manager->CooldownBetweenInterstitials = 0;
  world.RunFor(0.1f);
  button->Press();
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "[Kelvora] Ad has not been loaded yet"), 1)
      << "still reloading";
  // No time passes before the next press, so the ad is still reloading, yet the no-ads answer is
  // the one logged: it takes precedence over the missing ad.
  Adwright::AdsManager::DisableAds(true, false);
  button->Press();
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "[Kelvora] User bought adsfree and has no inters"), 1);
  EXPECT_TRUE(button->interactable());
}

TEST_F(AdButtonsTest, TheAdButtonShowsItsPlacementAndComesBackWhenTheAdCloses) {
  engine::Button* button = nullptr;
  auto* ad = OnButton<Adwright::AdButton>("Ad", &button);
  ad->Placement = "rewarded_placement";
  Start(/*loaded=*/false);
  button->Press();
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "[Kelvora] Ad has not been loaded yet"), 1);
  EXPECT_TRUE(button->interactable());
  world.RunFor(sdk().loadDelay);
  // Drops what loading recorded, so that in the next Take entry 0 is the request's "available"
  // line and entry 1 its "started" line.
  Take();
  button->Press();
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(Take()[1], "started REWARDED rewarded_placement available");
  world.RunFor(sdk().adLength + 0.1f);
  EXPECT_TRUE(button->interactable());

  auto* bare = world.Create("NoButton")->AddComponent<Adwright::AdButton>();
  world.Step();
  EXPECT_FALSE(bare->button);
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "[Kelvora] Please add a Button component!"), 1);
}

TEST_F(AdButtonsTest, TheConsentButtonShowsOnlyUnderGdprAndComesBackOnceTheSdkKnows) {
  sdk().consentGeography = platform::ConsentGeography::Gdpr;
  engine::Button* button = nullptr;
  auto* consent = OnButton<Brambleknot::UIUMPSettingsButton>("Privacy", &button);
  // OnButton adds no CanvasGroup, so finding one shows that the consent button brings its own.
  auto* group = consent->gameObject()->GetComponent<engine::CanvasGroup>();
  ASSERT_TRUE(group);
  EXPECT_FALSE(consent->shown()) << "no ads manager yet";
  EXPECT_FALSE(group->blocksRaycasts());
  Start(/*loaded=*/false);
  world.Step();
  EXPECT_TRUE(consent->shown());
  EXPECT_EQ(group->alpha(), 1.0f);

  // Enabled again and again, it still opens one dialog per click.
  for (int i = 0; i < 3; ++i) {
    consent->gameObject()->SetActive(false);
    consent->gameObject()->SetActive(true);
  }
  // Counts down over the old entries and up over all of them, which leaves the new ones: with 2
  // flows before the press and 3 after it, -2 + 3 = 1.
  int opened = 0;
  for (const auto& l : platform::SdkCallLog::For("ads").Entries()) opened -= l["call"] == "consent_flow";
  button->Press();
  for (const auto& l : platform::SdkCallLog::For("ads").Entries()) opened += l["call"] == "consent_flow";
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(mediation->dialog());
}

TEST_F(AdButtonsTest, OutsideGdprTheConsentButtonStaysHidden) {
  engine::Button* button = nullptr;
  auto* consent = OnButton<Brambleknot::UIUMPSettingsButton>("Privacy", &button);
  Start(/*loaded=*/false);
  world.Step();
  EXPECT_FALSE(consent->shown());
  // Press is called directly and needs no raycast, so hiding the button must also keep its click
  // from opening the dialog.
  button->Press();
  EXPECT_FALSE(mediation->dialog());
}

}  // namespace
