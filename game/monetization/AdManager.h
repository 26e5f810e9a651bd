#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "platform/AdMediation.h"

namespace Refactoring::ads {

class Interstitial;
class Reward;

// The game's one door to advertising. Every part of the game that wants an ad asks here with
// an area number and a placement; two flags decide whether the request goes on to the
// publisher's ads manager: interstitials wait until the tutorial enables ads, and nothing is
// asked while an ad is on screen. A dropped request leaves no trace.
class AdManager : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  static engine::Ref<AdManager> Instance;

  void Fields(engine::FieldVisitor& v) override;
  void OnDestroy() override;

  // The root order calls it once as the shop starts.
  void Init();
  void EnableAds() { adsEnabled = true; }
  void DisableAds() { adsEnabled = false; }

  void ShowInterstitial(int area, const std::string& placement);
  // `onReward` runs later, once, only if the ad reports success.
  void ShowRewarded(int area, const std::string& placement, Action onReward);
  // Ads are on and a rewarded or an interstitial ad is loaded.
  bool IsRewardedReady() const;
  void ShowMediationDebugger();
  void ClearAdShowing() { adShowing = false; }
  // After `delay` seconds of game time.
  void ShowInterstitialDelayed(int area, const std::string& placement, float delay);
  void ShowRewardedDelayed(int area, const std::string& placement, Action onReward, float delay);

  engine::Ref<Interstitial> _interstitial;
  engine::Ref<Reward> _reward;
  engine::Ref<engine::Button> _debuggerButton;

  bool adsEnabled = false;
  bool adShowing = false;
  // Raised each time an interstitial or a rewarded ad finishes loading.
  engine::Event<> AnyAdsLoaded;

 private:
  void OnAnyAdLoaded(const std::string& adUnitId, const platform::AdInfo& info);

  platform::AdMediation* listenedTo_ = nullptr;
  bool initialized_ = false;
};

}  // namespace Refactoring::ads
