/*
 * Plays an ad mediation service on the desktop, with scripted fills, panels drawn over the game
 * and invented revenue. A full-screen unit goes from idle to loading, ready and showing, then back
 * to idle when its ad closes; a banner returns to idle at each refresh and loads again. Calls
 * change the state and write their log line at once, while results such as loaded, displayed and
 * hidden are handed to Post. At most one full-screen ad exists at a time, in showing_, and
 * deferred work compares its serial before touching it. Without a player (interactive_ false), ads
 * and dialogs close themselves.
 */
#include "platform/SimulatedAdMediation.h"

#include "platform/SdkScreenParts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/SdkCallLog.h"
#include "platform/SdkRandom.h"
#include "platform/SdkSettings.h"

namespace platform {

namespace {
using Parts = SdkScreenParts;

// Names both the call log and the random stream of this service.
constexpr const char* kService = "ads";
// Slack for sums of frame times: without it a remainder of 5.0000001 would read "6 s", and a
// countdown could end a frame late.
constexpr double kTimeTolerance = 1e-6;
constexpr float kBannerHeight = 160.0f;
const engine::Color kPanelBack{0.07f, 0.08f, 0.12f, 1.0f};
const engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color kDialogBack{0.96f, 0.96f, 0.98f, 1.0f};
const engine::Color kDarkText{0.12f, 0.12f, 0.16f, 1.0f};
const engine::Color kButton{0.2f, 0.45f, 0.9f, 1.0f};

const AdMediationSettings& Settings() {
  return SdkSettings::Current().ads;
}

double Now() {
  return engine::Time::realtimeSinceStartupAsDouble;
}

// The screens of the simulation are plain canvases made in code, kept across scene loads.
engine::GameObject* ScreenCanvas(const std::string& name, int sortingOrder) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->ReplaceTransform<engine::RectTransform>();
  go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  if (engine::Engine* e = engine::Engine::Current()) e->DontDestroyOnLoad(go);
  return go;
}

engine::Button* MakeButton(engine::Transform* parent, const std::string& text, engine::Vector2 position,
                           engine::Vector2 size, engine::Text** labelOut = nullptr) {
  engine::RectTransform* rt = Parts::Centred(text + " Button", parent, position, size);
  engine::Image* back = Parts::Fill(rt, kButton);
  auto* button = rt->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(back);
  engine::Text* label = Parts::Label(Parts::Stretched("Label", rt), text, 52, engine::Color::white());
  if (labelOut) *labelOut = label;
  return button;
}

void DestroyObject(engine::Ref<engine::GameObject>& ref) {
  if (engine::GameObject* go = ref.get()) engine::Object::Destroy(go);
  ref.Reset();
}

std::string GeographyName(ConsentGeography g) {
  for (const engine::EnumEntry& e : engine::EnumInfo<ConsentGeography>::Entries())
    if (e.value == static_cast<int>(g)) return e.name;
  return "Unknown";
}

std::string Seconds(double s) {
  // Part of a second counts as a whole one, so 4.2 reads "5 s"; a negative remainder reads "0 s".
  return std::to_string(static_cast<int>(std::ceil(std::max(0.0, s) - kTimeTolerance))) + " s";
}

}  // namespace

// What has to be remembered about the full-screen ad from Show until CloseAd. The info is a copy,
// so the closing events describe the ad that was shown whatever happens to its unit.
struct SimulatedAdMediation::ShownAd {
  // Tells this ad from a later one, even of the same ad unit, when a deferred call arrives.
  int serial = 0;
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitId;
  AdInfo info;
  double start = 0.0;
  double length = 0.0;
  // The game's own time scale, put back on closing; it need not have been 1.
  float previousTimeScale = 1.0f;
  bool countdownDone = false;
  // Set once Tick has given the reward, so that CloseAd doesn't give it again.
  bool rewardSent = false;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> countdown;
  engine::Ref<engine::Text> closeLabel;
  engine::Ref<engine::Button> close;
};

SimulatedAdMediation::SimulatedAdMediation(bool interactive) : interactive_(interactive) {}

SimulatedAdMediation::~SimulatedAdMediation() {
  // A service replaced while its ad shows must not leave the game paused under a dead panel.
  if (showing_) {
    engine::Time::timeScale = showing_->previousTimeScale;
    DestroyObject(showing_->panel);
  }
  DestroyObject(banner_);
  // The dialog goes without its callback being called, unlike in CloseDialog.
  DestroyObject(dialog_);
}

SdkCallLog& SimulatedAdMediation::log() const {
  return SdkCallLog::For(kService);
}

void SimulatedAdMediation::SetSdkKey(const std::string& key) {
  // The key identifies the publisher's account: the log says whether one was given, not what.
  sdkKeySet_ = !key.empty();
  log().Write("set_sdk_key", {{"result", sdkKeySet_ ? "set" : "empty"}});
}

void SimulatedAdMediation::Initialize() {
  if (initialized_ || initializing_) {
    log().Write("initialize", {{"result", "ignored: already initialising"}});
    return;
  }
  initializing_ = true;
  log().Write("initialize", {{"result", "initialising"}});
  Post(
      [this] {
        // Set only when the callback arrives, so a Load or Show made between Initialize and this
        // moment is still refused as not initialised.
        initialized_ = true;
        // Country and geography are read on arrival, so a change of settings during the delay
        // still counts.
        configuration_.consentFlowUserGeography = Settings().consentGeography;
        configuration_.countryCode = Settings().countryCode;
        log().Write("initialized",
                    {{"result", "ok"},
                     {"countryCode", configuration_.countryCode},
                     {"consentGeography", GeographyName(configuration_.consentFlowUserGeography)}});
        initialized.Invoke(configuration_);
      },
      Settings().initDelay);
}

void SimulatedAdMediation::SetVerboseLogging(bool on) {
  verbose_ = on;
  log().Write("verbose_logging", {{"result", on}});
}

void SimulatedAdMediation::SetHasUserConsent(bool consent) {
  hasUserConsent_ = consent;
  log().Write("user_consent", {{"result", consent}});
}

void SimulatedAdMediation::SetTargetingKeywords(const std::vector<std::string>& keywords) {
  keywords_ = keywords;
  log().Write("keywords", {{"keywords", keywords}});
}

// Creates the unit on first use and stamps it with the caller's format. IsReady and Show search
// the map themselves instead, so asking about an unknown unit doesn't create it.
SimulatedAdMediation::Unit& SimulatedAdMediation::UnitFor(AdFormat format, const std::string& adUnitId) {
  Unit& u = units_[adUnitId];
  u.format = format;
  return u;
}

// Walks through the format's fill script and starts over at its end: with three steps, the fourth
// load gets the first step again. The position belongs to the format, so all units of one format
// share it. An empty script fills every time.
const AdFillStep& SimulatedAdMediation::NextFill(AdFormat format) {
  static const AdFillStep kFill{};
  const AdMediationSettings& s = Settings();
  const std::vector<AdFillStep>& script = format == AdFormat::Interstitial ? s.interstitialFill
                                          : format == AdFormat::Rewarded   ? s.rewardedFill
                                                                           : s.bannerFill;
  if (script.empty()) return kFill;
  std::size_t& at = fillPosition_[format];
  // The remainder is taken on reading too, because the script may have become shorter since the
  // last load: position 2 in a script of two steps reads step 0.
  const AdFillStep& step = script[at % script.size()];
  at = (at + 1) % script.size();
  return step;
}

void SimulatedAdMediation::Load(AdFormat format, const std::string& adUnitId) {
  const char* name = AdFormatName(format);
  // The unit isn't touched here, so a load after initialisation starts normally.
  if (!initialized_) {
    log().Write("load", {{"format", name}, {"adUnit", adUnitId}, {"result", "not initialized"}});
    Post([this, format, adUnitId, name] {
      AdError error{kNotInitialized, "The mediation is not initialised"};
      log().Write("fail", {{"format", name}, {"adUnit", adUnitId}, {"stage", "load"}, {"code", error.code}});
      // Banners have an events object of their own, apart from those that EventsOf picks.
      if (format == AdFormat::Banner)
        banner.loadFailed.Invoke(adUnitId, error);
      else
        EventsOf(format).loadFailed.Invoke(adUnitId, error);
    });
    return;
  }
  Unit& u = UnitFor(format, adUnitId);
  // A repeated load is only logged and raises no event. A unit whose ad is showing also gets the
  // "already loaded" answer.
  if (u.state != UnitState::Idle) {
    const char* why = u.state == UnitState::Loading ? "ignored: already loading" : "ignored: already loaded";
    log().Write("load", {{"format", name}, {"adUnit", adUnitId}, {"result", why}});
    return;
  }
  u.state = UnitState::Loading;
  log().Write("load", {{"format", name}, {"adUnit", adUnitId}, {"result", "loading"}});
  // Read once, so the wait and the milliseconds that FinishLoad reports agree even if the setting
  // changes meanwhile: 0.5 waits half a second and is reported as 500.
  const float delay = Settings().loadDelay;
  Post([this, format, adUnitId, delay] { FinishLoad(format, adUnitId, delay); }, delay);
}

void SimulatedAdMediation::FinishLoad(AdFormat format, const std::string& adUnitId, float seconds) {
  Unit& u = UnitFor(format, adUnitId);
  // Checked before NextFill, so a load that no longer counts uses up no step of the script.
  if (u.state != UnitState::Loading) return;
  // A copy, since NextFill returns a reference into the settings and the handlers called below may
  // change those.
  const AdFillStep step = NextFill(format);
  const char* name = AdFormatName(format);
  const AdWaterfallInfo waterfall{"Default Waterfall", Settings().waterfallTestName,
                                  std::llround(static_cast<double>(seconds) * 1000.0)};
  if (step.result == AdFillResult::Fail) {
    // Idle before the event goes out, so that a handler can call Load again straight away.
    u.state = UnitState::Idle;
    AdError error{step.errorCode, "No fill", "Simulated network: no fill", waterfall};
    log().Write("fail", {{"format", name},
                         {"adUnit", adUnitId},
                         {"stage", "load"},
                         {"code", error.code},
                         {"result", "no fill"}});
    if (format == AdFormat::Banner) {
      banner.loadFailed.Invoke(adUnitId, error);
      // A banner without a fill keeps trying at the refresh interval; full-screen units wait for
      // the game to load again.
      ScheduleBannerRefresh(adUnitId);
    } else {
      EventsOf(format).loadFailed.Invoke(adUnitId, error);
    }
    return;
  }
  u.state = UnitState::Ready;
  // Remembered for Show: this ad reports itself as ready but fails the first time it is shown.
  u.failsToDisplay = step.result == AdFillResult::FillFailsToDisplay;
  u.displayErrorCode = step.errorCode;
  // Made anew for each fill: the placement is known only at Show, and there is no revenue until
  // PayImpression.
  u.info = AdInfo{adUnitId, format, "Simulated network", "", AdInfo::kNoRevenue, waterfall};
  log().Write("loaded", {{"format", name}, {"adUnit", adUnitId}, {"result", "fill"}});
  if (format == AdFormat::Banner) {
    banner.loaded.Invoke(adUnitId, u.info);
    // Looked up after the event, since its handler may have hidden the banner. A visible banner
    // earns an impression for each new ad.
    if (units_[adUnitId].visible) {
      RefreshBannerStrip(adUnitId);
      PayImpression(units_[adUnitId]);
    }
    ScheduleBannerRefresh(adUnitId);
  } else {
    EventsOf(format).loaded.Invoke(adUnitId, u.info);
  }
}

bool SimulatedAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
  auto it = units_.find(adUnitId);
  // The format has to match as well, so an id loaded as rewarded is not ready as an interstitial.
  return initialized_ && it != units_.end() && it->second.format == format &&
         it->second.state == UnitState::Ready;
}

void SimulatedAdMediation::PayImpression(Unit& u) {
  // Varies by half either way around the setting: 0.02 gives between 0.01 and 0.03. The amount is
  // stored in the unit before the event, so the log and the handler see the same number.
  u.info.revenue = Settings().revenuePerImpression * SdkRandom::For(kService).Range(0.5f, 1.5f);
  log().Write("revenue", {{"format", AdFormatName(u.format)},
                          {"adUnit", u.info.adUnitId},
                          {"placement", u.info.placement},
                          {"revenue", u.info.revenue}});
  if (u.format == AdFormat::Banner)
    banner.revenuePaid.Invoke(u.info.adUnitId, u.info);
  else
    EventsOf(u.format).revenuePaid.Invoke(u.info.adUnitId, u.info);
}

void SimulatedAdMediation::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
  const char* name = AdFormatName(format);
  auto it = units_.find(adUnitId);
  // Null for an unknown id and also for one that belongs to another format.
  Unit* u = it != units_.end() && it->second.format == format ? &it->second : nullptr;
  std::optional<AdError> refusal;
  // The order matters: the scripted display failure comes last, so it is used up only by a Show
  // that would otherwise have succeeded.
  if (!initialized_)
    refusal = AdError{kNotInitialized, "The mediation is not initialised"};
  else if (showing_)
    refusal = AdError{kFullscreenAdAlreadyShowing, "Another full-screen ad is showing"};
  else if (!u || u->state != UnitState::Ready)
    refusal = AdError{kFullscreenAdNotReady, "The ad is not ready"};
  else if (u->failsToDisplay) {
    // Refused before it reached the screen: the ad stays loaded for another try.
    u->failsToDisplay = false;
    refusal = AdError{u->displayErrorCode, "The ad failed to display"};
  }
  log().Write("show", {{"format", name},
                       {"adUnit", adUnitId},
                       {"placement", placement},
                       {"result", refusal ? "failed" : "shown"}});
  if (refusal) {
    // An unknown unit has no info to report, so a bare one is made with just its id and format.
    AdInfo info = u ? u->info : AdInfo{adUnitId, format, "", "", AdInfo::kNoRevenue, {}};
    info.placement = placement;
    // Info and error are captured by value, because the unit may have changed by the time the
    // event goes out.
    Post([this, format, adUnitId, info, error = *refusal, name] {
      log().Write("fail", {{"format", name},
                           {"adUnit", adUnitId},
                           {"placement", info.placement},
                           {"stage", "display"},
                           {"code", error.code},
                           {"result", error.message}});
      EventsOf(format).displayFailed.Invoke(adUnitId, error, info);
    });
    return;
  }

  // Counted across instances, so a replaced service and its successor don't give out the same
  // number.
  static int serials = 0;
  u->state = UnitState::Showing;
  u->info.placement = placement;
  auto ad = std::make_unique<ShownAd>();
  ad->serial = ++serials;
  ad->format = format;
  ad->adUnitId = adUnitId;
  ad->info = u->info;
  // Measured in real time, because the zero time scale set below would stop a countdown in game
  // time.
  ad->start = Now();
  // A negative setting counts as 0, an ad whose countdown has ended as soon as it opens.
  ad->length = std::max(0.0f, Settings().adLength);
  // The phone pauses the game while an ad covers it.
  ad->previousTimeScale = engine::Time::timeScale;
  engine::Time::timeScale = 0.0f;

  engine::GameObject* canvas = ScreenCanvas("Simulated Ad", kAdSortingOrder);
  ad->panel.Reset(canvas);
  engine::Transform* root = canvas->transform();
  // The full-screen background takes every touch, so nothing of the game below reacts.
  Parts::Fill(Parts::Stretched("Background", root), kPanelBack);
  Parts::Label(Parts::Element("Advertisement", root, {0, 1}, {1, 1}, {0, -70}, {-80, 80}), "Advertisement",
               40, {0.6f, 0.62f, 0.7f, 1.0f});
  const bool rewardedAd = format == AdFormat::Rewarded;
  Parts::Label(Parts::Centred("Kind", root, {0, 560}, {1000, 120}),
               rewardedAd ? "Rewarded ad" : "Interstitial ad", 84, engine::Color::white());
  engine::RectTransform* card = Parts::Centred("Creative", root, {0, 80}, {860, 640});
  Parts::Fill(
      card, rewardedAd ? engine::Color{0.45f, 0.25f, 0.75f, 1.0f} : engine::Color{0.1f, 0.55f, 0.55f, 1.0f});
  Parts::Label(Parts::Centred("Title", card, {0, 110}, {800, 120}), "Simulated ad", 76,
               engine::Color::white());
  Parts::Label(Parts::Centred("Placement", card, {0, -60}, {820, 160}), "Placement: " + placement, 46,
               engine::Color::white());
  ad->countdown.Reset(Parts::Label(Parts::Centred("Countdown", root, {0, -390}, {1000, 100}), "", 60,
                                   engine::Color::white()));
  engine::Text* closeLabel = nullptr;
  ad->close.Reset(MakeButton(root, "Close", {0, -720}, {760, 160}, &closeLabel));
  ad->closeLabel.Reset(closeLabel);
  const int serial = ad->serial;
  // A press may reach the button after the service is gone, so the handler tests this token before
  // it touches any member, and then the serial.
  std::weak_ptr<char> alive = alive_;
  ad->close->onClick.AddLambda(
      [this, alive, serial] {
        if (!alive.expired() && showing_ && showing_->serial == serial) CloseAd();
      },
      ad->close.get());
  // Has to be in place before Tick, which does nothing without a current ad. This first Tick puts
  // the countdown text on the panel at once.
  showing_ = std::move(ad);
  Tick();

  Post([this, serial, name] {
    // The ad may have been closed before this arrives; then neither displayed nor revenue is sent.
    if (!showing_ || showing_->serial != serial) return;
    log().Write("displayed",
                {{"format", name}, {"adUnit", showing_->adUnitId}, {"placement", showing_->info.placement}});
    EventsOf(showing_->format).displayed.Invoke(showing_->adUnitId, showing_->info);
    // Checked again, because the displayed handler may itself have closed the ad.
    if (showing_ && showing_->serial == serial) PayImpression(units_[showing_->adUnitId]);
  });
  if (!interactive_) {
    const bool early = Settings().headlessOutcome == AdHeadlessOutcome::ClosedEarly;
    // With an ad length of 5, ClosedEarly closes after 2.5 s, which CloseAd counts as not watched
    // and so without a reward. Otherwise it closes after the full 5 s and counts as watched.
    Post(
        [this, serial] {
          if (showing_ && showing_->serial == serial) CloseAd();
        },
        early ? showing_->length * 0.5 : showing_->length);
  }
}

// Once a frame while an ad shows: the countdown, and the reward as it runs out.
void SimulatedAdMediation::Tick() {
  if (!showing_) return;
  ShownAd& ad = *showing_;
  const double left = ad.length - (Now() - ad.start);
  const bool rewardedAd = ad.format == AdFormat::Rewarded;
  // countdownDone stays set, so this block runs once for each ad.
  if (!ad.countdownDone && left <= kTimeTolerance) {
    ad.countdownDone = true;
    // In the window the reward comes as the countdown ends; the player then closes the ad.
    if (rewardedAd && interactive_) {
      // Set before the event, because its handler may close the ad, and CloseAd must then see the
      // reward as given.
      ad.rewardSent = true;
      // A copy, since closing the ad from the handler destroys the ShownAd that `ad` refers to.
      AdInfo info = ad.info;
      log().Write("reward",
                  {{"format", "rewarded"}, {"adUnit", info.adUnitId}, {"placement", info.placement}});
      rewarded.rewardReceived.Invoke(info.adUnitId, AdReward{"reward", 1}, info);
      if (!showing_) return;
    }
  }
  if (engine::Text* t = ad.countdown.get()) {
    if (ad.countdownDone)
      t->SetText(rewardedAd ? "Reward earned" : "The ad has ended");
    else
      t->SetText((rewardedAd ? "Reward in " : "Ad ends in ") + Seconds(left));
  }
  if (engine::Text* t = ad.closeLabel.get())
    t->SetText(rewardedAd && !ad.countdownDone ? "Close (no reward)" : "Close");
  // Each Tick posts the next one, and the chain ends when the serial no longer matches. Without a
  // player there is just the Tick from Show, and the reward comes from CloseAd.
  if (interactive_) {
    const int serial = ad.serial;
    Post([this, serial] {
      if (showing_ && showing_->serial == serial) Tick();
    });
  }
}

void SimulatedAdMediation::CloseAd() {
  if (!showing_) return;
  // Taken out of showing_ first, so a second close does nothing and a new Show is no longer
  // refused for this ad, even before the hidden event is out.
  std::unique_ptr<ShownAd> ad = std::move(showing_);
  // The clock is checked as well, because without a player no Tick runs at the end to set
  // countdownDone.
  const bool watched = ad->countdownDone || Now() - ad->start + kTimeTolerance >= ad->length;
  units_[ad->adUnitId].state = UnitState::Idle;
  // The game runs again from here on, before it hears of the hidden event.
  engine::Time::timeScale = ad->previousTimeScale;
  DestroyObject(ad->panel);
  const bool rewardedAd = ad->format == AdFormat::Rewarded;
  // True when the ad was watched but Tick hasn't sent the reward: without a player, or when the
  // close comes just ahead of the Tick that would have sent it.
  const bool payReward = rewardedAd && watched && !ad->rewardSent;
  AdInfo info = ad->info;
  AdFormat format = ad->format;
  // Reward and hidden share one callback, so the reward is sent first and a game that settles up
  // on hidden already knows of it.
  Post([this, info, format, watched, payReward] {
    if (payReward) {
      log().Write("reward",
                  {{"format", "rewarded"}, {"adUnit", info.adUnitId}, {"placement", info.placement}});
      rewarded.rewardReceived.Invoke(info.adUnitId, AdReward{"reward", 1}, info);
    }
    log().Write("hide", {{"format", AdFormatName(format)},
                         {"adUnit", info.adUnitId},
                         {"placement", info.placement},
                         {"result", watched ? "watched" : "closed_early"}});
    EventsOf(format).hidden.Invoke(info.adUnitId, info);
  });
}

engine::GameObject* SimulatedAdMediation::adPanel() const {
  return showing_ ? showing_->panel.get() : nullptr;
}

engine::Button* SimulatedAdMediation::adCloseButton() const {
  return showing_ ? showing_->close.get() : nullptr;
}

engine::GameObject* SimulatedAdMediation::bannerStrip() const {
  return banner_.get();
}

engine::GameObject* SimulatedAdMediation::dialog() const {
  return dialog_.get();
}

std::vector<engine::Button*> SimulatedAdMediation::dialogButtons() const {
  std::vector<engine::Button*> out;
  // Buttons that are already destroyed are left out; the rest keep the order of the choices.
  for (const auto& b : dialogButtons_)
    if (b) out.push_back(b.get());
  return out;
}

// Banners.

void SimulatedAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  Unit& u = UnitFor(AdFormat::Banner, adUnitId);
  log().Write("banner_create", {{"format", "banner"}, {"adUnit", adUnitId}});
  u.created = true;
  u.position = position;
  // Makes a refresh still waiting from an earlier creation void, so that one unit doesn't end up
  // with two refresh chains.
  ++u.refreshGeneration;
  Load(AdFormat::Banner, adUnitId);
}

void SimulatedAdMediation::ScheduleBannerRefresh(const std::string& adUnitId) {
  Unit& u = UnitFor(AdFormat::Banner, adUnitId);
  // A banner unit loaded directly, without CreateBanner, is not refreshed.
  if (!u.created) return;
  const int generation = u.refreshGeneration;
  // The wait is at least 1 s, so a setting of 0 can't reload without pause. It starts when a load
  // ends: with a refresh of 30 and a load delay of 1, a new ad comes about every 31 s.
  Post(
      [this, adUnitId, generation] {
        Unit& unit = UnitFor(AdFormat::Banner, adUnitId);
        if (unit.refreshGeneration != generation) return;
        // Load would ignore a unit that is ready, so it is made idle first. The strip already
        // drawn stays until RefreshBannerStrip runs again.
        if (unit.state == UnitState::Ready) unit.state = UnitState::Idle;
        Load(AdFormat::Banner, adUnitId);
      },
      std::max(1.0f, Settings().bannerRefresh));
}

void SimulatedAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
  UnitFor(AdFormat::Banner, adUnitId).background = color;
  RefreshBannerStrip(adUnitId);
}

void SimulatedAdMediation::UpdateBannerPosition(const std::string& adUnitId, BannerPosition position) {
  UnitFor(AdFormat::Banner, adUnitId).position = position;
  RefreshBannerStrip(adUnitId);
}

void SimulatedAdMediation::ShowBanner(const std::string& adUnitId) {
  Unit& u = UnitFor(AdFormat::Banner, adUnitId);
  log().Write("banner_show",
              {{"format", "banner"}, {"adUnit", adUnitId}, {"result", u.created ? "shown" : "no banner"}});
  // Showing a visible banner again changes nothing and earns no second impression.
  if (!u.created || u.visible) return;
  u.visible = true;
  RefreshBannerStrip(adUnitId);
  // If no ad is loaded yet, FinishLoad draws the strip and pays the impression when one arrives.
  if (u.state == UnitState::Ready) {
    Post([this, adUnitId] {
      Unit& unit = UnitFor(AdFormat::Banner, adUnitId);
      // Checked on arrival, since the banner may have been hidden or gone into a refresh
      // meanwhile.
      if (unit.visible && unit.state == UnitState::Ready) PayImpression(unit);
    });
  }
}

void SimulatedAdMediation::HideBanner(const std::string& adUnitId) {
  Unit& u = UnitFor(AdFormat::Banner, adUnitId);
  log().Write("banner_hide", {{"format", "banner"}, {"adUnit", adUnitId}});
  // Only the display stops: the unit keeps its ad, and its refreshes go on.
  u.visible = false;
  RefreshBannerStrip(adUnitId);
}

// The strip shows while its banner is visible and has an ad.
void SimulatedAdMediation::RefreshBannerStrip(const std::string& adUnitId) {
  const Unit& u = UnitFor(AdFormat::Banner, adUnitId);
  // There is one strip, and it belongs to the unit in bannerUnit_. Calls for other units leave it
  // alone until its owner gives it up.
  if (!bannerUnit_.empty() && bannerUnit_ != adUnitId) return;
  // Taken down and built again each time, which is how a new colour, position or state takes
  // effect.
  DestroyObject(banner_);
  bannerUnit_.clear();
  if (!u.created || !u.visible || u.state != UnitState::Ready) return;
  bannerUnit_ = adUnitId;
  engine::GameObject* canvas = ScreenCanvas("Simulated Banner", kBannerSortingOrder);
  banner_.Reset(canvas);
  const bool top = u.position == BannerPosition::TopCenter;
  // Anchored to the full width of one screen edge and moved inwards by half its height: 160 high
  // puts the centre 80 from the edge.
  engine::RectTransform* strip =
      Parts::Element("Strip", canvas->transform(), {0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f},
                     {0, top ? -kBannerHeight / 2 : kBannerHeight / 2}, {0, kBannerHeight});
  Parts::Fill(strip, u.background);
  const engine::Color c = u.background;
  // Weighs the channels by how bright they look, to pick a readable text colour: pure green gives
  // 0.59 and dark text, pure blue 0.11 and white text.
  const bool light = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.5f;
  Parts::Label(Parts::Stretched("Label", strip), "Ad  |  simulated banner", 44,
               light ? kDarkText : engine::Color::white());
}

// Dialogs.

void SimulatedAdMediation::OpenDialog(const std::string& title, const std::vector<std::string>& lines,
                                      const std::vector<std::string>& buttons,
                                      std::function<void(int)> chosen) {
  // The dialog being replaced is told -1, so its caller still gets an answer.
  if (dialog_) CloseDialog(-1);
  engine::GameObject* canvas = ScreenCanvas("Simulated Dialog", kDialogSortingOrder);
  dialog_.Reset(canvas);
  dialogChosen_ = std::move(chosen);
  Parts::Fill(Parts::Stretched("Dim", canvas->transform()), kDim);
  // Each line adds 64 units, so three lines make a box 522 high, with the buttons centred 90 above
  // its lower edge.
  const float height = 330.0f + 64.0f * static_cast<float>(lines.size());
  engine::RectTransform* box = Parts::Centred("Box", canvas->transform(), {}, {940, height});
  Parts::Fill(box, kDialogBack);
  Parts::Label(Parts::Element("Title", box, {0, 1}, {1, 1}, {0, -70}, {-60, 90}), title, 60, kDarkText);
  for (std::size_t i = 0; i < lines.size(); ++i)
    Parts::Label(
        Parts::Element("Line", box, {0, 1}, {1, 1}, {0, -150.0f - 64.0f * static_cast<float>(i)}, {-80, 60}),
        lines[i], 40, kDarkText, engine::TextAnchor::MiddleLeft);
  dialogButtons_.clear();
  // The buttons share 820 units: two get 410 each, with centres at -205 and 205, and are drawn 380
  // wide.
  const float width = 820.0f / static_cast<float>(buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const float x = -410.0f + width * (static_cast<float>(i) + 0.5f);
    engine::Button* b = MakeButton(box, buttons[i], {x, -height / 2 + 90}, {width - 30, 130});
    const int choice = static_cast<int>(i);
    std::weak_ptr<char> alive = alive_;
    b->onClick.AddLambda(
        [this, alive, choice] {
          if (!alive.expired()) CloseDialog(choice);
        },
        b);
    dialogButtons_.emplace_back(b);
  }
  if (!interactive_) {
    // Remembered so that the posted close ends this dialog only, and not one opened since.
    engine::GameObject* opened = canvas;
    Post([this, opened] {
      if (dialog_.get() == opened) CloseDialog(-1);
    });
  }
}

// Takes the index of the pressed button, or -1 when the dialog closes without a choice.
void SimulatedAdMediation::CloseDialog(int choice) {
  DestroyObject(dialog_);
  dialogButtons_.clear();
  // Taken out before it is called, with the dialog's state already cleared, so the callback can
  // open another dialog. A moved-from std::function has no guaranteed content, hence the explicit
  // null below.
  auto chosen = std::move(dialogChosen_);
  dialogChosen_ = nullptr;
  if (chosen) chosen(choice);
}

void SimulatedAdMediation::ShowMediationDebugger() {
  log().Write("debugger", {{"result", "opened"}});
  // A snapshot from the moment of opening; the text doesn't follow later changes.
  std::vector<std::string> lines{
      std::string("SDK key: ") + (sdkKeySet_ ? "set" : "missing"),
      std::string("Initialised: ") + (initialized_ ? "yes" : "no"),
      "Country: " + configuration_.countryCode +
          "   consent geography: " + GeographyName(configuration_.consentFlowUserGeography),
      std::string("User consent: ") + (hasUserConsent_ ? "given" : "not given"),
  };
  // Indexed by the value of UnitState, so the names must keep the order of its enumerators.
  static const char* kStates[] = {"idle", "loading", "ready", "showing"};
  for (const auto& [id, u] : units_)
    lines.push_back(std::string(AdFormatName(u.format)) + " " + id + ": " +
                    kStates[static_cast<int>(u.state)]);
  OpenDialog("Mediation debugger", lines, {"Close"}, [this](int) {
    log().Write("debugger", {{"result", "closed"}});
  });
}

void SimulatedAdMediation::ShowConsentFlowForExistingUser(ConsentFlowCallback callback) {
  if (!initialized_) {
    log().Write("consent_flow", {{"result", "not initialized"}});
    Post([callback] {
      if (callback) callback(AdError{kNotInitialized, "The mediation is not initialised"});
    });
    return;
  }
  log().Write("consent_flow", {{"result", "opened"}});
  OpenDialog("Privacy settings",
             {"This game and its ad partners may use", "data from this device to choose the ads",
              "you see. You can change this at any time."},
             {"Allow", "Don't allow"}, [this, callback](int choice) {
               // Closing without a choice leaves the consent as it was; "Allow" is button 0 and
               // "Don't allow" button 1.
               if (choice >= 0) hasUserConsent_ = choice == 0;
               log().Write("consent_flow", {{"result", choice < 0    ? "closed"
                                                       : choice == 0 ? "allowed"
                                                                     : "declined"}});
               // All three outcomes report no error, since declining is a valid answer; the choice
               // itself is in hasUserConsent_.
               Post([callback] {
                 if (callback) callback(std::nullopt);
               });
             });
}

}  // namespace platform
