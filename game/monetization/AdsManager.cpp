/*
 * Starts ads on request and carries each one to its end. The static shows read instance_ directly
 * and refuse when it is empty; otherwise Keep stores the caller and its callback, StartAd records
 * currentAdEvent and calls AppLovinComp, and the component's events come back through the handlers
 * bound in Listen. The ends of an ad meet in EndAd, which clears the shared state, runs the
 * callback and reports the outcome. There is one slot for the ad in progress, so it has to be
 * filled before the ad starts and emptied before the callback runs.
 */
#include "game/monetization/AdsManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/monetization/AppLovinComp.h"
#include "game/monetization/TermsAndATT.h"
#include "platform/WebRequest.h"

namespace engine {
namespace {
// Has static storage, so the span that Entries returns stays valid.
constexpr EnumEntry kAdTypes[] = {{"REWARDED", 0}, {"INTER", 1}, {"BANNER", 2}};
}
std::span<const EnumEntry> EnumInfo<Adwright::AdType>::Entries() {
  return kAdTypes;
}
}  // namespace engine

namespace Adwright {

ENGINE_REGISTER_COMPONENT(AdsManager);

engine::Ref<AdsManager> AdsManager::instance_;
engine::StaticReset AdsManager::reset_([] { instance_.Reset(); });

namespace {
constexpr const char* kNoManager = "[Kelvora] Ads Manager doesn't exist!";

float Now() {
  return engine::Time::time;
}
}  // namespace

void AdsManager::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("bInitializeOnStart", bInitializeOnStart);
  v.Field("CustomSettings", CustomSettings);
  v.Field("CooldownBetweenInterstitials", CooldownBetweenInterstitials);
  v.Field("bUseTermsAndATT", bUseTermsAndATT);
  v.Field("connectionCheckUrl", connectionCheckUrl);
}

AdsManager* AdsManager::Instance() {
  if (AdsManager* m = instance_.get()) return m;
  engine::Log::Error("[Kelvora] AdsManager wasn't created yet!");
  auto* made = engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
  // Covers the case where Awake hasn't claimed the instance by the time AddComponent returns.
  if (!instance_) instance_.Reset(made);
  return made;
}

void AdsManager::Awake() {
  // A second manager destroys its whole object and returns before it looks up the SDK component or
  // initializes, so the first one keeps its state and its listeners.
  if (instance_ && instance_.get() != this) {
    engine::Log::Error("[Kelvora] Two AdsManagers at the same time!");
    engine::Object::Destroy(gameObject());
    return;
  }
  instance_.Reset(this);
  if (engine::Engine* e = engine::Engine::Current()) e->DontDestroyOnLoad(gameObject());
  // Has to come before Initialize, because InitializeSdk gives up when appLovinComp is empty.
  appLovinComp.Reset(gameObject()->GetComponent<AppLovinComp>());
  if (bInitializeOnStart) Initialize();
}

void AdsManager::OnDestroy() {
  Listen(false);
}

void AdsManager::Initialize() {
  if (!bUseTermsAndATT) {
    InitializeSdk();
    return;
  }
  termsAndAtt.Reset(gameObject()->GetComponent<TermsAndATT>());
  if (!termsAndAtt) {
    engine::Log::Error(
        "[Kelvora] Terms are switched on but the AdsManager object has no TermsAndATT; ads stay off");
    return;
  }
  // The terms may be answered after this manager is gone, so the callback holds a Ref and tests it
  // instead of capturing a bare this.
  engine::Ref<AdsManager> self(this);
  termsAndAtt->Begin([self] {
    if (self) self->InitializeSdk();
  });
}

void AdsManager::InitializeSdk() {
  if (initialized) return;
  // Made on demand, the manager has neither the SDK component nor the account settings.
  if (!appLovinComp) {
    engine::Log::Error("[Kelvora] The AdsManager object has no AppLovinComp; ads stay off");
    return;
  }
  if (!CustomSettings) {
    engine::Log::Error("[Kelvora] The AdsManager has no CustomSettings; ads stay off");
    return;
  }
  lastInterTime = static_cast<float>(-CooldownBetweenInterstitials);
  appLovinComp->Init(CustomSettings.get());
  Listen(true);
  // With a cooldown of 1 or more the clock starts now, so the first interstitial waits too:
  // initialized at 5 s with a cooldown of 30, ShowInter refuses up to and including 35 s. The
  // negative start value set above lasts only for smaller cooldowns.
  if (CooldownBetweenInterstitials >= 1) lastInterTime = Now();
  // Set before the event is raised, so a listener that calls IsConsentFlowGdpr or ShowConsentFlow
  // already gets past their initialized test.
  initialized = true;
  OnAdsManagerInitialized.Invoke();
}

void AdsManager::Listen(bool on) {
  AppLovinComp* c = appLovinComp.get();
  // listening_ makes repeated calls harmless: the handlers are added once, and OnDestroy removes
  // nothing if InitializeSdk never got this far. A handler added below needs its matching Remove
  // in the other branch.
  if (!c || listening_ == on) return;
  listening_ = on;
  if (on) {
    c->onFinishAdsEvent.Add(this, &AdsManager::OnFinishAds);
    c->onAdLoadedEvent.Add(this, &AdsManager::OnAdLoaded);
    c->onInterDismissedEvent.Add(this, &AdsManager::OnInterDismissed);
    c->onErrorEvent.Add(this, &AdsManager::OnAdError);
    c->onBannerLoadedEvent.Add(this, &AdsManager::OnBannerLoaded);
    c->onBannerRevenueEvent.Add(this, &AdsManager::OnBannerRevenue);
  } else {
    c->onFinishAdsEvent.Remove(this, &AdsManager::OnFinishAds);
    c->onAdLoadedEvent.Remove(this, &AdsManager::OnAdLoaded);
    c->onInterDismissedEvent.Remove(this, &AdsManager::OnInterDismissed);
    c->onErrorEvent.Remove(this, &AdsManager::OnAdError);
    c->onBannerLoadedEvent.Remove(this, &AdsManager::OnBannerLoaded);
    c->onBannerRevenueEvent.Remove(this, &AdsManager::OnBannerRevenue);
  }
}

// Requests.

AdShowResult AdsManager::ShowInter(int area, engine::GameObject* who, Callback callback,
                                   const std::string& placement) {
  AdsManager* m = instance_.get();
  if (!m) {
    engine::Log::Error(kNoManager);
    return AdShowResult::ERROR;
  }
  if (!m->intersEnabled) return AdShowResult::ADS_FREE;
  // The comparison includes equality, so at exactly 30 s after lastInterTime a cooldown of 30
  // still refuses. Readiness is tested after this, so an interstitial that is both cooling down
  // and not loaded reports ON_COOLDOWN.
  if (Now() - m->lastInterTime <= static_cast<float>(m->CooldownBetweenInterstitials))
    return AdShowResult::ON_COOLDOWN;
  return ShowInterInsteadOfRewarded(area, who, std::move(callback), placement);
}

AdShowResult AdsManager::ShowInterInsteadOfRewarded(int area, engine::GameObject* who, Callback callback,
                                                    const std::string& placement) {
  AdsManager* m = instance_.get();
  if (!m) {
    engine::Log::Error(kNoManager);
    return AdShowResult::ERROR;
  }
  if (!m->appLovinComp || !m->appLovinComp->IsInterstitialReady()) return AdShowResult::NOT_LOADED;
  // The callback has to be in place before the ad starts, because whatever event ends the ad takes
  // it from there.
  m->Keep(who, std::move(callback));
  m->StartAd(area, AdType::INTER, placement);
  if (m->CooldownBetweenInterstitials >= 1) m->lastInterTime = Now();
  return AdShowResult::OK;
}

AdShowResult AdsManager::ShowRewarded(int area, engine::GameObject* who, Callback callback,
                                      const std::string& placement) {
  AdsManager* m = instance_.get();
  if (!m) {
    engine::Log::Error(kNoManager);
    return AdShowResult::ERROR;
  }
  // Neither the no-ads switches nor the cooldown apply to rewarded ads; readiness alone decides.
  if (m->appLovinComp && m->appLovinComp->IsRewardedReady()) {
    m->Keep(who, std::move(callback));
    m->StartAd(area, AdType::REWARDED, placement);
    return AdShowResult::OK;
  }
  // The check reports this request, whatever starts in its place meanwhile.
  m->CheckConnection(AdEventInfo{area, placement, AdType::REWARDED, true, "not_available"});
  return AdShowResult::NOT_LOADED;
}

namespace {
using Show = AdShowResult (*)(int, engine::GameObject*, AdsManager::Callback, const std::string&);

// The asked-for kind, or when it isn't loaded the other kind with the placement marked.
bool WithFallback(Show first, Show other, const char* suffix, int area, engine::GameObject* who,
                  AdsManager::Callback callback, const std::string& placement) {
  if (!who) return false;
  // The first show gets a copy of the callback because the second may still need it. Only
  // NOT_LOADED leads to the other kind, with "shop" becoming "shop_r" or "shop_i"; an interstitial
  // refused as ADS_FREE or ON_COOLDOWN isn't replaced by a rewarded ad.
  switch (first(area, who, callback, placement)) {
    case AdShowResult::OK:
      return true;
    case AdShowResult::NOT_LOADED:
      return other(area, who, std::move(callback), placement + suffix) == AdShowResult::OK;
    default:
      return false;
  }
}
}  // namespace

bool AdsManager::ShowInterWithFallback(int area, engine::GameObject* who, Callback callback,
                                       const std::string& placement) {
  return WithFallback(&ShowInter, &ShowRewarded, "_r", area, who, std::move(callback), placement);
}

bool AdsManager::ShowRewardedWithFallback(int area, engine::GameObject* who, Callback callback,
                                          const std::string& placement) {
  return WithFallback(&ShowRewarded, &ShowInterInsteadOfRewarded, "_i", area, who, std::move(callback),
                      placement);
}

void AdsManager::Keep(engine::GameObject* who, Callback callback) {
  // Replaces whatever was kept before. The caller is held as a Ref so that EndAd can tell whether
  // it still exists.
  instigator.Reset(who);
  pendingCallback = std::move(callback);
}

void AdsManager::StartAd(int area, AdType type, const std::string& placement) {
  currentAdEvent = AdEventInfo{area, placement, type, true, "available"};
  // Listeners get this copy, so a handler that leads to currentAdEvent being changed or cleared
  // can't alter what the next listener reads.
  const AdEventInfo started = *currentAdEvent;
  OnAdAvailable.Invoke(started);
  OnAdStarted.Invoke(started);
  if (!appLovinComp) return;
  if (type == AdType::REWARDED)
    appLovinComp->ShowRewarded(placement);
  else
    appLovinComp->ShowInterstitial(placement);
}

void AdsManager::CheckConnection(AdEventInfo request) {
  engine::Ref<AdsManager> self(this);
  // The request travels by value in the lambda, because the answer may come after another ad has
  // filled currentAdEvent. The result stays "not_available" either way; the answer only settles
  // hasConnection, which later banner reports also use.
  platform::WebRequest::Current().Head(
      connectionCheckUrl, kConnectionTimeout, [self, request](const platform::WebResponse& response) mutable {
        const bool online = response.result == platform::WebRequestResult::Success;
        if (!online) engine::Log::Warning("[Kelvora] Some problem with connection.");
        if (!self) return;
        request.result = "not_available";
        request.hasConnection = online;
        self->OnAdAvailable.Invoke(request);
        self->hasConnection = online;
      });
}

// The ends of an ad.

void AdsManager::EndAd(bool result, const char* outcome) {
  // Everything of the ad that ended is taken first: its callback may start the next ad.
  std::optional<AdEventInfo> ended = std::move(currentAdEvent);
  // Moving from an optional leaves it engaged, so this reset is what marks that no ad is in
  // progress.
  currentAdEvent.reset();
  Callback callback = std::move(pendingCallback);
  pendingCallback = nullptr;
  // Read before the Ref is cleared. A callback whose caller is gone is dropped unrun, since it may
  // refer to that caller.
  const bool callerAlive = static_cast<bool>(instigator);
  instigator.Reset();
  std::exception_ptr failure;
  if (callerAlive) {
    try {
      if (callback) callback(result);
    } catch (...) {
      failure = std::current_exception();
    }
  } else {
    engine::Log::Error("[Kelvora] Ads Instigator was destroyed or nulled");
  }
  // A dismissed interstitial always restarts the cooldown; a rewarded ad does when it was
  // the ad in progress.
  const bool dismissed = outcome == nullptr;
  if ((ended || dismissed) && CooldownBetweenInterstitials >= 1) lastInterTime = Now();
  // Reports from the taken copy, as currentAdEvent may already belong to an ad the callback
  // started. In that case the new ad's OnAdStarted comes before this OnAdShown.
  if (ended) {
    if (outcome) ended->result = outcome;
    OnAdShown.Invoke(*ended);
  }
  if (failure) std::rethrow_exception(failure);
}

void AdsManager::OnFinishAds(bool watched) {
  EndAd(watched, watched ? "watched" : "canceled");
}

void AdsManager::OnInterDismissed() {
  // A dismissed interstitial passes true to its callback, and its event keeps the result it had,
  // "available" or "waited".
  EndAd(true, nullptr);
}

void AdsManager::OnAdLoaded(bool rewarded) {
  if (rewarded) OnNewRewardedLoaded.Invoke();
}

void AdsManager::OnAdError(const platform::AdInfo& info, const platform::AdError& error, AdType type) {
  OnAdDisplayError.Invoke(
      info, error, currentAdEvent ? *currentAdEvent : AdEventInfo{-1, "unknown", type, true, "available"});
  // True when the error code isn't in kNoRetryCodes. A retry also needs another ad of the same
  // kind to be ready, and it goes straight to the component, so OnAdStarted isn't raised a second
  // time.
  const bool retry =
      std::find(std::begin(kNoRetryCodes), std::end(kNoRetryCodes), error.code) == std::end(kNoRetryCodes);
  AppLovinComp* c = appLovinComp.get();
  if (type != AdType::REWARDED) {
    if (retry && c && c->IsInterstitialReady()) {
      if (currentAdEvent) {
        currentAdEvent->result = "waited";
        OnAdAvailable.Invoke(*currentAdEvent);
      }
      c->ShowInterstitial(currentAdEvent ? currentAdEvent->placement : info.placement);
    } else {
      // Ending it as a dismissal runs the pending callback, so the caller isn't left waiting for
      // an ad that won't appear.
      OnInterDismissed();
    }
    return;
  }
  // Unlike an interstitial, a rewarded ad is retried only while its event and callback are still
  // held; otherwise it ends as "canceled" with false.
  if (retry && c && c->IsRewardedReady() && currentAdEvent && pendingCallback) {
    currentAdEvent->result = "waited";
    OnAdAvailable.Invoke(*currentAdEvent);
    c->ShowRewarded(currentAdEvent->placement);
  } else {
    OnFinishAds(false);
  }
}

void AdsManager::OnBannerLoaded(const std::string&, const platform::AdInfo*, const platform::AdError* error) {
  // Banners have no request of their own, so they report area -1 and the connection state found by
  // the last check.
  const AdEventInfo info{-1, "banner", AdType::BANNER, hasConnection, error ? "not_available" : "available"};
  OnAdAvailable.Invoke(info);
  // A banner that loads while banners are switched off counts as available but not as started.
  if (!error && bannersEnabled) OnAdStarted.Invoke(info);
}

void AdsManager::OnBannerRevenue(const std::string&, const platform::AdInfo&) {
  OnAdShown.Invoke(AdEventInfo{-1, "banner", AdType::BANNER, hasConnection, "available"});
}

// Switches and queries.

bool AdsManager::IsAnyAdReady() {
  AdsManager* m = instance_.get();
  AppLovinComp* c = m ? m->appLovinComp.get() : nullptr;
  return c && c->initialized && (c->IsRewardedReady() || c->IsInterstitialReady());
}

void AdsManager::DisableAds(bool inters, bool banners) {
  AdsManager* m = instance_.get();
  if (!m) {
    engine::Log::Error(kNoManager);
    return;
  }
  // A false argument leaves its switch as it was and doesn't turn ads back on. Rewarded ads, and
  // interstitials standing in for them, are unaffected.
  if (inters) m->intersEnabled = false;
  if (banners) {
    m->bannersEnabled = false;
    ToggleBanner(false, platform::BannerPosition::BottomCenter);
  }
}

void AdsManager::ToggleBanner(bool show, platform::BannerPosition position) {
  AdsManager* m = instance_.get();
  if (!m) {
    engine::Log::Error(kNoManager);
    return;
  }
  AppLovinComp* c = m->appLovinComp.get();
  if (!c || !c->initialized) return;
  // Asking to show while banners are disabled hides the banner instead.
  if (show && m->bannersEnabled)
    c->ShowBanner(position);
  else
    c->HideBanner();
}

bool AdsManager::IsConsentFlowGdpr() {
  AdsManager* m = instance_.get();
  AppLovinComp* c = m && m->initialized ? m->appLovinComp.get() : nullptr;
  return c && c->initialized &&
         platform::AdMediation::Current().configuration().consentFlowUserGeography ==
             platform::ConsentGeography::Gdpr;
}

void AdsManager::ShowConsentFlow() {
  AdsManager* m = instance_.get();
  if (!m || !m->initialized || !m->appLovinComp) return;
  // The dialog's own errors change nothing for the game.
  platform::AdMediation::Current().ShowConsentFlowForExistingUser(
      [](const std::optional<platform::AdError>&) {});
}

int AdsManager::GetCooldown() {
  AdsManager* m = instance_.get();
  return m ? m->CooldownBetweenInterstitials : 0;
}

float AdsManager::CooldownLeft() const {
  // With a cooldown of 30 and the last interstitial at 100 s, this gives 18 at 112 s; from 130 s
  // on the difference is zero or negative and max holds it at 0.
  return std::max(0.0f, static_cast<float>(CooldownBetweenInterstitials) - (Now() - lastInterTime));
}

void AdsManager::OnPurchase() {
  if (AppLovinComp* c = appLovinComp.get()) {
    c->SetKeyword("purchase", "purchase");
    c->ApplyKeywords();
  }
}

}  // namespace Adwright
