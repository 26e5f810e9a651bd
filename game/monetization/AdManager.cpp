/*
 * Passes the game's ad requests to the _interstitial and _reward components and holds adShowing
 * from a successful start until ClearAdShowing is called. Init claims the single instance and
 * hooks the mediation's load events, which come out again as AnyAdsLoaded; OnDestroy unhooks them.
 * The delayed requests wait in a coroutine and then take the same path as the direct ones, so the
 * flags are tested when the wait ends, not when the request is made.
 */
#include "game/monetization/AdManager.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/SingleInstance.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/Interstitial.h"
#include "game/monetization/Reward.h"

namespace Refactoring::ads {

ENGINE_REGISTER_COMPONENT(AdManager);

engine::Ref<AdManager> AdManager::Instance;
static engine::StaticReset reset([] { AdManager::Instance.Reset(); });

namespace {
// The action is a by-value parameter, so the coroutine frame owns it through the wait; a reference
// would dangle once the caller's temporary is gone.
engine::Routine After(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds{seconds};
  action();
}
}  // namespace

void AdManager::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_interstitial", _interstitial);
  v.Field("_reward", _reward);
  v.Field("_debuggerButton", _debuggerButton);
}

void AdManager::Init() {
  // The claim comes first, so an object that fails it adds no listeners, and initialized_ keeps a
  // repeated call from adding them twice.
  if (!ClaimSingleInstance(Instance, this) || initialized_) return;
  initialized_ = true;
  platform::AdMediation& m = platform::AdMediation::Current();
  listenedTo_ = &m;
  m.interstitial.loaded.Add(this, &AdManager::OnAnyAdLoaded);
  m.rewarded.loaded.Add(this, &AdManager::OnAnyAdLoaded);
  if (_debuggerButton) _debuggerButton->onClick.Add(this, &AdManager::ShowMediationDebugger);
}

void AdManager::OnDestroy() {
  // A mediation replaced since took the listeners with it.
  if (listenedTo_ && listenedTo_ == &platform::AdMediation::Current()) {
    listenedTo_->interstitial.loaded.Remove(this, &AdManager::OnAnyAdLoaded);
    listenedTo_->rewarded.loaded.Remove(this, &AdManager::OnAnyAdLoaded);
  }
  listenedTo_ = nullptr;
}

void AdManager::OnAnyAdLoaded(const std::string&, const platform::AdInfo&) {
  AnyAdsLoaded.Invoke();
}

void AdManager::ShowInterstitial(int area, const std::string& placement) {
  if (!adsEnabled || adShowing) return;
  if (!_interstitial) {
    engine::Log::Error("AdManager: field \"_interstitial\" is empty; no interstitial is shown");
    return;
  }
  if (_interstitial->Show(area, placement)) adShowing = true;
}

void AdManager::ShowRewarded(int area, const std::string& placement, Action onReward) {
  // Only adShowing is tested here: a rewarded ad doesn't wait for adsEnabled.
  if (adShowing) return;
  if (!_reward) {
    engine::Log::Error("AdManager: field \"_reward\" is empty; no rewarded ad is shown");
    return;
  }
  if (_reward->Show(area, placement, std::move(onReward))) adShowing = true;
}

bool AdManager::IsRewardedReady() const {
  // An ad on screen doesn't make this false, so ShowRewarded can still drop a request after a true
  // answer.
  return adsEnabled && Adwright::AdsManager::IsAnyAdReady();
}

void AdManager::ShowMediationDebugger() {
  platform::AdMediation::Current().ShowMediationDebugger();
}

void AdManager::ShowInterstitialDelayed(int area, const std::string& placement, float delay) {
  engine::Ref<AdManager> self(this);
  StartCoroutine(After(delay, [self, area, placement] {
    if (self) self->ShowInterstitial(area, placement);
  }));
}

void AdManager::ShowRewardedDelayed(int area, const std::string& placement, Action onReward, float delay) {
  engine::Ref<AdManager> self(this);
  StartCoroutine(After(delay, [self, area, placement, onReward = std::move(onReward)]() mutable {
    if (self) self->ShowRewarded(area, placement, std::move(onReward));
  }));
}

}  // namespace Refactoring::ads
