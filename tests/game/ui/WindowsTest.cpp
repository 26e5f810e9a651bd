// The consent window, the rate-us window and the settings panel.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/Interstitial.h"
#include "game/monetization/Reward.h"
#include "game/ui/GDPRWindow.h"
#include "game/ui/RateUsWindow.h"
#include "game/ui/SettingsPopup.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingBrowser.h"
#include "platform/SdkCallLog.h"
#include "tests/game/monetization/AdsFixture.h"

namespace {

using engine::GameObject;

// The anchors run from corner to corner of the parent, so the button's rect follows the parent's
// size. The returned pointer is borrowed; the button belongs to its game object.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->ReplaceTransform<engine::RectTransform>();
  rt->SetAnchors({0, 0}, {1, 1});
  go->AddComponent<engine::Image>();
  return go->AddComponent<engine::Button>();
}

// The consent window over the simulated ad SDK, which the test initialises.
class ConsentWindowTest : public ::testing::Test {
 protected:
  // Builds the window by hand and leaves it inactive, so a test can still change fields such as
  // _armOnAwake before BringUpTheSdk wakes it.
  void SetUp() override {
    auto m = std::make_unique<platform::SimulatedAdMediation>();
    // The raw pointer has to be taken before the move, because m is empty once SetCurrent has
    // taken the mediation.
    mediation = m.get();
    platform::AdMediation::SetCurrent(std::move(m));
    GameObject* go = world.Create("ConsentWindow");
    go->SetActive(false);
    go->ReplaceTransform<engine::RectTransform>();
    canvas = go->AddComponent<engine::Canvas>();
    // The canvas starts switched off, so a test that later finds it enabled knows that the window
    // did it.
    canvas->SetEnabled(false);
    group = go->AddComponent<engine::CanvasGroup>();
    window = go->AddComponent<GDPRWindow>();
    window->_canvas.Reset(canvas);
    window->_canvasGroup.Reset(group);
    window->_acceptButton.Reset(MakeButton("Accept", go->transform()));
    window->_privacyPolicyButton.Reset(MakeButton("Privacy", go->transform()));
    window->_termsOfServiceButton.Reset(MakeButton("Terms", go->transform()));
    window->_privacyPolicyUrl = "https://example.com/privacy";
    window->_armOnAwake = true;
  }
  // Activation comes first, so the window is already awake when the SDK comes up. Initialize does
  // not finish at once: the simulated clock has to run for initDelay. The window may already be
  // active when this is called.
  void BringUpTheSdk() {
    window->gameObject()->SetActive(true);
    mediation->Initialize();
    world.RunFor(platform::SdkSettings::Current().ads.initDelay);
  }
  // Returns the first object hit at one fixed screen point, or null when nothing is hit. The
  // canvases are updated first so that the raycast meets the current layout.
  GameObject* TopHit() {
    engine::Canvas::ForceUpdateCanvases();
    auto hits = engine::EventSystem::current()->RaycastAll({540, 960});
    return hits.empty() ? nullptr : hits.front().gameObject.get();
  }

  engine::testing::World world;
  // These pointers are borrowed: the mediation belongs to the platform's current slot and the
  // components to an object in the world.
  platform::SimulatedAdMediation* mediation = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::CanvasGroup* group = nullptr;
  GDPRWindow* window = nullptr;
};

TEST_F(ConsentWindowTest, ShowsOnceTheSdkIsUpAndAcceptingIsRememberedAndStepsAside) {
  window->gameObject()->SetActive(true);
  EXPECT_FALSE(canvas->enabled()) << "hidden until the ad SDK is up";
  BringUpTheSdk();
  EXPECT_TRUE(canvas->enabled());
  EXPECT_TRUE(window->shownForConsent);
  EXPECT_NE(TopHit(), nullptr);

  // Both links are expected to open the single address given in SetUp, hence the same entry twice.
  window->_privacyPolicyButton->Press();
  window->_termsOfServiceButton->Press();
  EXPECT_EQ(platform::RecordingBrowser::Active()->opened(),
            (std::vector<std::string>{"https://example.com/privacy", "https://example.com/privacy"}));

  window->_acceptButton->Press();
  EXPECT_TRUE(mediation->hasUserConsent());
  EXPECT_EQ(platform::PlayerPrefs::GetInt(GDPRWindow::kAcceptedKey), 1);
  // The fade lasts half a second. A quarter second in, alpha should be about 0.5, and the wide
  // tolerance allows for frame steps. Another 0.3 makes 0.55 seconds in total, which is past the
  // end.
  world.RunFor(0.25f);
  EXPECT_NEAR(group->alpha(), 0.5f, 0.25f);
  world.RunFor(0.3f);
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(canvas->enabled()) << "a faded window no longer takes the touches beneath it";
  EXPECT_EQ(TopHit(), nullptr);
}

// The value 7 shows that the key's presence counts, not its value. A window that was not shown for
// consent still stores 1 over the 7 when accepted, but sends nothing to the mediation.
TEST_F(ConsentWindowTest, AStoredAcceptanceOfAnyValueKeepsItHiddenAndAForcedAcceptSendsNoConsent) {
  platform::PlayerPrefs::SetInt(GDPRWindow::kAcceptedKey, 7);
  BringUpTheSdk();
  EXPECT_FALSE(canvas->enabled());
  EXPECT_FALSE(window->shownForConsent);
  window->AcceptConsent();
  EXPECT_FALSE(mediation->hasUserConsent());
  EXPECT_EQ(platform::PlayerPrefs::GetInt(GDPRWindow::kAcceptedKey), 1);
}

TEST_F(ConsentWindowTest, AcceptingTwiceSendsConsentAgainAndTheFadeGoesOnFromWhereItWas) {
  BringUpTheSdk();
  window->AcceptConsent();
  world.RunFor(0.25f);
  const float halfway = group->alpha();
  // Consent is taken back by hand so that the next check can only pass if the second accept sends
  // it again.
  mediation->SetHasUserConsent(false);
  window->AcceptConsent();
  EXPECT_TRUE(mediation->hasUserConsent());
  // One step plus 0.45 seconds stays just under the second fade's half second, so some alpha must
  // be left. Had the first fade simply run on, it would have ended 0.25 seconds after the second
  // accept. The last 0.1 seconds completes the new fade.
  world.Step();
  EXPECT_LE(group->alpha(), halfway);
  world.RunFor(0.45f);
  EXPECT_GT(group->alpha(), 0.0f) << "a fresh half second from where the first fade was";
  world.RunFor(0.1f);
  EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(ConsentWindowTest, AnUnarmedWindowStaysHidden) {
  window->_armOnAwake = false;
  BringUpTheSdk();
  EXPECT_FALSE(canvas->enabled());
  // Without arming, the accept button has no effect either: the press must leave no stored key.
  window->_acceptButton->Press();
  EXPECT_FALSE(platform::PlayerPrefs::HasKey(GDPRWindow::kAcceptedKey));
}

// The rate-us window and the settings panel, with the ad facade behind the window's closes.
class RateUsTest : public adstest::AdsFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first because manager is used right after it. With no cooldown, closes
    // that follow one another can each show an interstitial.
    AdsFixture::SetUp();
    manager->CooldownBetweenInterstitials = 0;
    facade = MakeFacade();
    facade->EnableAds();

    root = world.Create("UI");
    // The root stays inactive until the tests switch it on, so both components wake with their
    // references filled in and the rated listener already attached.
    root->SetActive(false);
    root->ReplaceTransform<engine::RectTransform>();
    GameObject* dark = GameObject::Create("DarkBG", root->transform());
    dark->ReplaceTransform<engine::RectTransform>();
    dark->SetActive(false);
    auto* darkImage = dark->AddComponent<engine::Image>();
    darkImage->SetColor({0, 0, 0, 0});
    // The popup hangs under the dark background, so switching the background off hides the popup
    // and its buttons too. That is why Showing looks at the background alone.
    GameObject* popup = GameObject::Create("Popup", dark->transform());
    popup->ReplaceTransform<engine::RectTransform>();
    window = root->AddComponent<RateUsWindow>();
    window->_darkBG.Reset(darkImage);
    window->_rateUsPopUp.Reset(popup->AddComponent<engine::Image>());
    window->_exit.Reset(MakeButton("Exit", popup->transform()));
    window->_notVery.Reset(MakeButton("NotVery", popup->transform()));
    window->_excellent.Reset(MakeButton("Excellent", popup->transform()));
    window->_storePageUrl = "https://example.com/store";
    window->AddRatedListener(engine::Event<>::Handler::Lambda([this] { ++rated; }, window));

    GameObject* panel = GameObject::Create("SettingsPanel", root->transform());
    panel->ReplaceTransform<engine::RectTransform>();
    panel->SetActive(false);
    settings = root->AddComponent<SettingsPopup>();
    settings->_settingsPopup.Reset(panel);
    settings->_rateUs.Reset(MakeButton("RateUs", panel->transform()));
    settings->_privacyPolicy.Reset(MakeButton("Policy", panel->transform()));
    // The open button sits on the root and not in the panel, so it stays reachable while the panel
    // is hidden.
    settings->_openButton.Reset(MakeButton("Open", root->transform()));
    settings->_hideButton.Reset(MakeButton("Hide", panel->transform()));
    settings->_rateUsWindow.Reset(window);
    settings->_privacyPolicyUrl = "https://example.com/privacy";
  }
  // The step after activation takes the UI past its first frame. Until then a zone's Bought event
  // counts as the load's replay and doesn't show the window.
  void StartUi() {
    Start();
    root->SetActive(true);
    world.Step();
  }
  // Counts the ad log's show calls with this placement; each comparison adds 0 or 1. Tests compare
  // the count before and after a press.
  int PopupClosedAds() {
    int n = 0;
    for (const auto& l : platform::SdkCallLog::For("ads").Entries())
      n += l["call"] == "show" && l["placement"] == "Popup closed";
    return n;
  }
  bool Showing() const { return window->_darkBG->gameObject()->activeSelf(); }

  Refactoring::ads::AdManager* facade = nullptr;
  GameObject* root = nullptr;
  RateUsWindow* window = nullptr;
  SettingsPopup* settings = nullptr;
  int rated = 0;
};

TEST_F(RateUsTest, ExitAndTheLowRatingCloseWithOneInterstitialAndTheWindowComesBackNextTime) {
  StartUi();
  for (engine::Button* close : {window->_exit.get(), window->_notVery.get()}) {
    window->ShowRateUs();
    EXPECT_TRUE(Showing());
    world.RunFor(RateUsWindow::kAnimationSeconds);
    EXPECT_FLOAT_EQ(window->_darkBG->color().a, RateUsWindow::kDarkAlpha);
    EXPECT_EQ(window->_rateUsPopUp->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    // The count is taken right before the press and checked before any time runs, so the ad must
    // be requested within the press itself.
    const int before = PopupClosedAds();
    close->Press();
    EXPECT_EQ(PopupClosedAds(), before + 1);
    // The interstitial holds the game's time; the window finishes closing after it.
    world.RunFor(sdk().adLength + RateUsWindow::kAnimationSeconds + 0.2f);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(window->_rateUsPopUp->transform()->localScale(), (engine::Vector3{0, 0, 0}));
    // Leaves time for the next interstitial to load, or the second button's close would have none
    // to show.
    world.RunFor(sdk().loadDelay + 0.2f);
  }
  EXPECT_FALSE(platform::PlayerPrefs::HasKey(RateUsWindow::kRatedKey));
  EXPECT_EQ(rated, 0);
}

TEST_F(RateUsTest, TheTopRatingOpensTheStorePageAndIsRememberedForGood) {
  StartUi();
  settings->_openButton->Press();
  settings->_rateUs->Press();
  EXPECT_TRUE(Showing());
  window->_excellent->Press();
  EXPECT_EQ(platform::RecordingBrowser::Active()->opened(),
            std::vector<std::string>{"https://example.com/store"});
  EXPECT_EQ(platform::PlayerPrefs::GetInt(RateUsWindow::kRatedKey), 1);
  EXPECT_EQ(rated, 1);
  EXPECT_FALSE(settings->_rateUs->gameObject()->activeSelf()) << "the panel's rate-us button goes at once";
  world.RunFor(sdk().adLength + RateUsWindow::kAnimationSeconds + 0.2f);
  EXPECT_FALSE(Showing());
  // Once rated, the window refuses to show, and marking it rated again must not raise the event a
  // second time, so the counter stays at 1.
  window->ShowRateUs();
  EXPECT_FALSE(Showing());
  window->MarkRated();
  EXPECT_EQ(rated, 1);
}

TEST_F(RateUsTest, AfterRatingInAnEarlierRunTheSettingsPanelStartsWithoutItsRateUsButton) {
  // The key is stored before the UI wakes. The window then raises its rated event once at the
  // start, which is how rated gets to 1 with no button pressed.
  platform::PlayerPrefs::SetInt(RateUsWindow::kRatedKey, 1);
  StartUi();
  EXPECT_EQ(rated, 1);
  EXPECT_FALSE(settings->_rateUs->gameObject()->activeSelf());
}

TEST_F(RateUsTest, TheSettingsPanelOpensHidesAndLinksToThePolicy) {
  StartUi();
  GameObject* panel = settings->_settingsPopup.get();
  EXPECT_FALSE(panel->activeSelf());
  settings->_openButton->Press();
  // The second press shows that the button only opens and doesn't toggle; the hide button is
  // pressed twice below for the same reason.
  settings->_openButton->Press();
  EXPECT_TRUE(panel->activeSelf());
  settings->_privacyPolicy->Press();
  EXPECT_EQ(platform::RecordingBrowser::Active()->opened(),
            std::vector<std::string>{"https://example.com/privacy"});
  settings->_hideButton->Press();
  EXPECT_FALSE(panel->activeSelf());
  settings->_hideButton->Press();
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(RateUsTest, OnlyAListedZoneBoughtInPlayShowsItNotTheLoadsReplay) {
  auto zone = [&](const char* name) {
    GameObject* go = world.Create(name);
    go->SetActive(false);  // only its Bought event takes part
    return go->AddComponent<BuyZoneREF>();
  };
  BuyZoneREF* listed = zone("Listed");
  BuyZoneREF* other = zone("Other");
  window->_zonesToShowPopup.emplace_back(listed);
  // Does what StartUi does but leaves out the step, so that the first Bought arrives before the
  // UI's first frame and is taken as the replay.
  Start();
  root->SetActive(true);
  listed->Bought.Invoke();  // the load pass replays it while the scene wakes
  EXPECT_FALSE(Showing());
  world.Step();
  other->Bought.Invoke();
  EXPECT_FALSE(Showing());
  listed->Bought.Invoke();
  EXPECT_TRUE(Showing());
}

TEST_F(RateUsTest, ShowingItWhileOpenStartsItsAnimationAgain) {
  StartUi();
  window->ShowRateUs();
  world.RunFor(RateUsWindow::kAnimationSeconds);
  // The window is fully open here, with the background at kDarkAlpha and the popup at scale 1.
  // Showing it again must put both back to zero at once, before any frame runs.
  window->ShowRateUs();
  EXPECT_EQ(window->_darkBG->color().a, 0.0f);
  EXPECT_EQ(window->_rateUsPopUp->transform()->localScale(), (engine::Vector3{0, 0, 0}));
  world.RunFor(RateUsWindow::kAnimationSeconds);
  EXPECT_FLOAT_EQ(window->_darkBG->color().a, RateUsWindow::kDarkAlpha);
}

}  // namespace
