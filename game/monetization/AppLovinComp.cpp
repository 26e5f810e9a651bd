/*
 * Drives the ad-mediation service from a settings object. Init copies the ad unit ids, registers
 * for the initialized callback and starts the SDK; OnSdkInitialized then subscribes to the formats
 * the settings enable, requests the first full-screen ads and creates the banner. From there the
 * full-screen formats keep themselves going: a failed load schedules another after a delay, and a
 * closed or refused ad requests the next. currentRewardedInfo links the rewarded callbacks, so
 * that a rewarded showing reports its end once. Showing an ad or the banner does nothing until
 * initialized is set.
 */
#include "game/monetization/AppLovinComp.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/BuildInfo.h"
#include "game/monetization/publisher/AnalyticsManager.h"
#include "platform/PlayerPrefs.h"

namespace Adwright {

ENGINE_REGISTER_COMPONENT(AppLovinComp);

namespace {

// The action is taken by value so that it lives in the coroutine's own frame during the wait; a
// reference to the caller's temporary would dangle by the time it is called.
engine::Routine After(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds{seconds};
  action();
}

// std::remove only moves the kept characters forward and returns the new end; erase then cuts off
// the leftover tail. "1.4.2" becomes "142".
std::string WithoutDots(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
  return s;
}
}  // namespace

void AppLovinComp::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("bShowDebug", bShowDebug);
}

void AppLovinComp::Debug(const std::string& line) const {
  if (bShowDebug) engine::Log::Info(line);
}

// A device that is not handheld is "upper" whatever its other numbers. A handheld must reach all
// five limits: 6000 MB of memory, 3000 MB of graphics memory, 8 processors and a screen 2400 high
// and 1080 wide give "upper", while the same device with 6 processors gives "lower".
std::string AppLovinComp::DeviceTier(const DeviceSpec& d) {
  if (!d.handheld) return "upper";
  const bool strong = d.systemMemoryMb >= 5001 && d.graphicsMemoryMb >= 2001 && d.processorCount >= 8 &&
                      d.screenHeight >= 1920 && d.screenWidth >= 1080;
  return strong ? "upper" : "lower";
}

DeviceSpec AppLovinComp::ThisDevice() {
  return DeviceSpec{};
}

void AppLovinComp::Init(MAXCustomSettings* settings) {
  settings_.Reset(settings);
  // Without settings or a key nothing is subscribed and the SDK is not started. initialized keeps
  // its value, which is false on a first call, so the ready checks go on failing.
  if (!settings) {
    engine::Log::Error("[Kelvora] AppLovinComp has no settings; the SDK stays off");
    return;
  }
  if (settings->SDKKey.empty()) {
    engine::Log::Error("[Kelvora] Cant init SDK with a null SDK key!");
    return;
  }
  rewardedAdUnitId = settings->RewardedID;
  bannerAdUnitId = settings->BannerID;
  interstitialAdUnitId = settings->InterstitialID;
  platform::AdMediation& m = platform::AdMediation::Current();
  // Takes off the listeners of an earlier Init, so that a repeated call does not register the same
  // callback twice.
  Unsubscribe();
  subscribedTo_ = &m;
  // The listener goes on before Initialize, so a mediation that reports back from inside that call
  // is still heard.
  m.initialized.Add(this, &AppLovinComp::OnSdkInitialized);
  listensInit_ = true;
  m.SetSdkKey(settings->SDKKey);
  m.Initialize();
  m.SetVerboseLogging(bShowDebug);
  SetKeyword("tier", DeviceTier(ThisDevice()));
  SetKeyword("app_version", WithoutDots(BuildInfo::applicationVersion));
  // The keyword is added only for a stored 1; for other values nothing is added, rather than a
  // keyword with a different value.
  if (platform::PlayerPrefs::GetInt("FirstPurchaseWas") == 1) SetKeyword("purchase", "purchase");
  ApplyKeywords();
}

// The lookup tells a missing key from an equal value, so adding a new key with an empty value
// still counts as a change.
bool AppLovinComp::SetKeyword(const std::string& key, const std::string& value) {
  auto it = keywords.find(key);
  if (it != keywords.end() && it->second == value) return false;
  keywords[key] = value;
  return true;
}

// Sends the whole map, not just the latest change. The map is ordered by key, so tier "upper" and
// app_version "142" go out as "app_version:142", then "tier:upper", and the log line joins them
// with a comma.
void AppLovinComp::ApplyKeywords() {
  std::vector<std::string> list;
  std::string joined;
  for (const auto& [key, value] : keywords) {
    list.push_back(key + ":" + value);
    joined += (joined.empty() ? "" : ", ") + list.back();
  }
  platform::AdMediation::Current().SetTargetingKeywords(list);
  engine::Log::Info("Keyword recorded: " + joined);
}

// Each format's flag is set once its handlers are on, so asking for it again adds nothing. A false
// argument leaves that format as it is and does not unsubscribe it. Unsubscribe removes these same
// handlers one by one, so a handler added here must be added there too.
void AppLovinComp::Subscribe(platform::AdMediation& m, bool rewarded, bool inters, bool banners) {
  if (rewarded && !listensRewarded_) {
    m.rewarded.loaded.Add(this, &AppLovinComp::OnRewardedLoaded);
    m.rewarded.loadFailed.Add(this, &AppLovinComp::OnRewardedLoadFailed);
    m.rewarded.displayed.Add(this, &AppLovinComp::OnRewardedDisplayed);
    m.rewarded.rewardReceived.Add(this, &AppLovinComp::OnRewardedReceivedReward);
    m.rewarded.hidden.Add(this, &AppLovinComp::OnRewardedHidden);
    m.rewarded.displayFailed.Add(this, &AppLovinComp::OnRewardedDisplayFailed);
    listensRewarded_ = true;
  }
  if (inters && !listensInters_) {
    m.interstitial.loaded.Add(this, &AppLovinComp::OnInterstitialLoaded);
    m.interstitial.loadFailed.Add(this, &AppLovinComp::OnInterstitialLoadFailed);
    m.interstitial.hidden.Add(this, &AppLovinComp::OnInterstitialHidden);
    m.interstitial.displayFailed.Add(this, &AppLovinComp::OnInterstitialDisplayFailed);
    listensInters_ = true;
  }
  if (banners && !listensBanner_) {
    m.banner.loaded.Add(this, &AppLovinComp::OnBannerLoaded);
    m.banner.loadFailed.Add(this, &AppLovinComp::OnBannerLoadFailed);
    m.banner.revenuePaid.Add(this, &AppLovinComp::OnBannerRevenue);
    listensBanner_ = true;
  }
}

void AppLovinComp::Unsubscribe() {
  // A mediation replaced since (a test's fresh one) took its listeners with it.
  if (!subscribedTo_ || subscribedTo_ != &platform::AdMediation::Current()) {
    subscribedTo_ = nullptr;
    listensInit_ = listensRewarded_ = listensInters_ = listensBanner_ = false;
    return;
  }
  // Dereferenced only after its address matched the current mediation, since a pointer to a
  // replaced one may dangle.
  platform::AdMediation& m = *subscribedTo_;
  if (listensInit_) m.initialized.Remove(this, &AppLovinComp::OnSdkInitialized);
  if (listensRewarded_) {
    m.rewarded.loaded.Remove(this, &AppLovinComp::OnRewardedLoaded);
    m.rewarded.loadFailed.Remove(this, &AppLovinComp::OnRewardedLoadFailed);
    m.rewarded.displayed.Remove(this, &AppLovinComp::OnRewardedDisplayed);
    m.rewarded.rewardReceived.Remove(this, &AppLovinComp::OnRewardedReceivedReward);
    m.rewarded.hidden.Remove(this, &AppLovinComp::OnRewardedHidden);
    m.rewarded.displayFailed.Remove(this, &AppLovinComp::OnRewardedDisplayFailed);
  }
  if (listensInters_) {
    m.interstitial.loaded.Remove(this, &AppLovinComp::OnInterstitialLoaded);
    m.interstitial.loadFailed.Remove(this, &AppLovinComp::OnInterstitialLoadFailed);
    m.interstitial.hidden.Remove(this, &AppLovinComp::OnInterstitialHidden);
    m.interstitial.displayFailed.Remove(this, &AppLovinComp::OnInterstitialDisplayFailed);
  }
  if (listensBanner_) {
    m.banner.loaded.Remove(this, &AppLovinComp::OnBannerLoaded);
    m.banner.loadFailed.Remove(this, &AppLovinComp::OnBannerLoadFailed);
    m.banner.revenuePaid.Remove(this, &AppLovinComp::OnBannerRevenue);
  }
  // Clearing the pointer and the flags makes a second call do nothing and lets Subscribe add the
  // handlers again.
  subscribedTo_ = nullptr;
  listensInit_ = listensRewarded_ = listensInters_ = listensBanner_ = false;
}

void AppLovinComp::OnDestroy() {
  Unsubscribe();
}

void AppLovinComp::OnSdkInitialized(const platform::AdMediationConfiguration&) {
  MAXCustomSettings* s = settings_.get();
  // The callback can come some time after Init, so the settings are looked up afresh; if they are
  // gone, no ad is requested and initialized is not set.
  if (!s) return;
  platform::AdMediation& m = platform::AdMediation::Current();
  if (s->bShowMediationDebugger) m.ShowMediationDebugger();
  // These handlers go on before the first loads, so that the results of those loads are not
  // missed. The banner's handlers wait for the banner block below.
  Subscribe(m, s->bUseRewardeds, s->bUseInters, false);
  if (s->bUseRewardeds) LoadRewarded();
  if (s->bUseInters) LoadInterstitial();
  engine::Log::Info("[Kelvora] AppLovin is initialized");
  if (KelvoraAnalytics::AnalyticsManager::Exists()) {
    KelvoraAnalytics::AnalyticsManager* analytics = KelvoraAnalytics::AnalyticsManager::Instance();
    if (analytics->bUseAutoInit) analytics->InitAnalytics();
  } else {
    engine::Log::Error("[Kelvora] Error in initializing Analytics! It doesn't exist on Scene!");
  }
  // Set before the banner is announced: a listener of OnBannerInitialized that calls ShowBanner
  // would otherwise be turned away by the check there.
  initialized = true;
  if (s->bUseBanners) {
    Subscribe(m, false, false, true);
    if (s->BannerID.empty()) {
      // A banner without an id can't load; the rest of the SDK runs on without it.
      engine::Log::Error("[Kelvora] Banner ID in Settings is Empty!");
      return;
    }
    m.CreateBanner(s->BannerID, platform::BannerPosition::BottomCenter);
    m.SetBannerBackgroundColor(s->BannerID, s->BannerBackground);
    // Raised last, so listeners find a banner that has already been created and given its
    // background.
    OnBannerInitialized.Invoke();
  }
}

bool AppLovinComp::IsInterstitialReady() const {
  return initialized &&
         platform::AdMediation::Current().IsReady(platform::AdFormat::Interstitial, interstitialAdUnitId);
}

bool AppLovinComp::IsRewardedReady() const {
  return initialized &&
         platform::AdMediation::Current().IsReady(platform::AdFormat::Rewarded, rewardedAdUnitId);
}

// Without a ready ad the request is dropped and no event is raised here, so a caller that waits
// for onInterDismissedEvent must check IsInterstitialReady first.
void AppLovinComp::ShowInterstitial(const std::string& placement) {
  if (IsInterstitialReady())
    platform::AdMediation::Current().Show(platform::AdFormat::Interstitial, interstitialAdUnitId, placement);
}

void AppLovinComp::ShowRewarded(const std::string& placement) {
  if (IsRewardedReady())
    platform::AdMediation::Current().Show(platform::AdFormat::Rewarded, rewardedAdUnitId, placement);
}

void AppLovinComp::LoadInterstitial() {
  // With an empty id nothing is requested, so no load result follows and no retry gets scheduled.
  if (interstitialAdUnitId.empty()) {
    engine::Log::Error("[Kelvora] Interstitial ID in Settings is Empty!");
    return;
  }
  platform::AdMediation::Current().Load(platform::AdFormat::Interstitial, interstitialAdUnitId);
}

void AppLovinComp::LoadRewarded() {
  if (rewardedAdUnitId.empty()) {
    engine::Log::Error("[Kelvora] Rewarded ID in Settings is Empty!");
    return;
  }
  platform::AdMediation::Current().Load(platform::AdFormat::Rewarded, rewardedAdUnitId);
}

// Waiting before the reload keeps a lasting failure from becoming a tight loop: a load that fails
// at 10 s is requested again at about 13 s, and if that fails too, another 3 s later. While the
// object is inactive no retry is scheduled.
void AppLovinComp::LoadLater(platform::AdFormat format) {
  // The action holds this reference instead of a bare pointer, so it can tell after the wait that
  // the component is gone.
  engine::Ref<AppLovinComp> self(this);
  if (!gameObject()->activeInHierarchy()) return;
  StartCoroutine(After(kReloadDelay, [self, format] {
    if (!self) return;
    if (format == platform::AdFormat::Rewarded)
      self->LoadRewarded();
    else
      self->LoadInterstitial();
  }));
}

void AppLovinComp::ShowBanner(platform::BannerPosition position) {
  if (!initialized || bannerAdUnitId.empty()) return;
  platform::AdMediation& m = platform::AdMediation::Current();
  // The position is updated first, so the banner does not come up in its old place.
  m.UpdateBannerPosition(bannerAdUnitId, position);
  m.ShowBanner(bannerAdUnitId);
}

void AppLovinComp::HideBanner() {
  if (!initialized || bannerAdUnitId.empty()) return;
  platform::AdMediation::Current().HideBanner(bannerAdUnitId);
}

void AppLovinComp::ShowMediationDebugger() {
  platform::AdMediation::Current().ShowMediationDebugger();
}

// Rewarded ads.

void AppLovinComp::OnRewardedLoaded(const std::string&, const platform::AdInfo& info) {
  Debug("OnRewardedAdLoadedEvent invoked");
  // The stored info marks a rewarded ad whose outcome is still open. The event carries true for a
  // rewarded ad and false for an interstitial.
  currentRewardedInfo = info;
  onAdLoadedEvent.Invoke(true);
}

void AppLovinComp::OnRewardedLoadFailed(const std::string&, const platform::AdError&) {
  Debug("OnRewardedAdLoadFailedEvent invoked");
  LoadLater(platform::AdFormat::Rewarded);
}

void AppLovinComp::OnRewardedDisplayed(const std::string&, const platform::AdInfo&) {
  Debug("OnRewardedAdDisplayedEvent invoked");
}

void AppLovinComp::OnRewardedReceivedReward(const std::string&, const platform::AdReward&,
                                            const platform::AdInfo&) {
  Debug("OnRewardedAdReceivedRewardEvent invoked");
  const bool had = currentRewardedInfo.has_value();
  // Cleared before the event, so that OnRewardedHidden, coming afterwards, finds no info and does
  // not report the same showing again as unrewarded. had is false when no loaded ad was on record.
  currentRewardedInfo.reset();
  onFinishAdsEvent.Invoke(had);
}

void AppLovinComp::OnRewardedHidden(const std::string&, const platform::AdInfo&) {
  Debug("OnRewardedAdDismissedEvent invoked");
  // Info still present means the ad closed without a reward callback, so listeners get false. This
  // relies on the reward callback coming before this one.
  if (currentRewardedInfo) {
    currentRewardedInfo.reset();
    onFinishAdsEvent.Invoke(false);
  }
  LoadRewarded();
}

void AppLovinComp::OnRewardedDisplayFailed(const std::string&, const platform::AdError& error,
                                           const platform::AdInfo& info) {
  Debug("OnRewardedAdFailedToDisplayEvent invoked");
  // An ad refused before it reached the screen is still loaded: keeping its info lets a
  // second show of it pay its reward.
  if (!IsRewardedReady()) currentRewardedInfo.reset();
  onErrorEvent.Invoke(info, error, AdType::REWARDED);
  LoadRewarded();
}

// Interstitials.

void AppLovinComp::OnInterstitialLoaded(const std::string&, const platform::AdInfo&) {
  onAdLoadedEvent.Invoke(false);
}

void AppLovinComp::OnInterstitialLoadFailed(const std::string&, const platform::AdError&) {
  engine::Log::Warning("OnInterstitialFailedEvent");
  LoadLater(platform::AdFormat::Interstitial);
}

void AppLovinComp::OnInterstitialHidden(const std::string&, const platform::AdInfo&) {
  Debug("OnInterstitialDismissedEvent invoked");
  // The next ad is requested before listeners are told, so the request is already out when they
  // run.
  LoadInterstitial();
  onInterDismissedEvent.Invoke();
}

void AppLovinComp::OnInterstitialDisplayFailed(const std::string&, const platform::AdError& error,
                                               const platform::AdInfo& info) {
  Debug("OnInterstitialFailedToDisplayEvent invoked");
  LoadInterstitial();
  onErrorEvent.Invoke(info, error, AdType::INTER);
  engine::Log::Warning("InterstitialFailedToDisplayEvent");
}

// The banner.

void AppLovinComp::OnBannerLoaded(const std::string& id, const platform::AdInfo& info) {
  Debug("OnBannerAdLoadedEvent invoked. " + id + ", " + info.ToString());
  // The pointer refers to the callback's argument, so a listener must copy what it wants to keep
  // rather than store the pointer.
  onBannerLoadedEvent.Invoke(id, &info, nullptr);
}

void AppLovinComp::OnBannerLoadFailed(const std::string& id, const platform::AdError& error) {
  Debug("OnBannerAdLoadFailedEvent invoked. " + id + ", " + error.ToString());
  onBannerLoadedEvent.Invoke(id, nullptr, &error);
}

// Passes the notice on as received, with no check of the amount. FirebaseEvents takes its revenue
// notices from the mediation directly, not from this event.
void AppLovinComp::OnBannerRevenue(const std::string& id, const platform::AdInfo& info) {
  Debug("OnBannerAdRevenuePaidEvent invoked. " + id + ", " + info.ToString());
  onBannerRevenueEvent.Invoke(id, info);
}

}  // namespace Adwright
