#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "game/monetization/AdEventInfo.h"
#include "game/monetization/AdShowResult.h"
#include "game/monetization/MAXCustomSettings.h"
#include "platform/AdMediation.h"

namespace Adwright {

class AppLovinComp;
class TermsAndATT;

// The publisher's ads manager: decides whether an interstitial or a rewarded ad may be shown
// (the no-ads switches, the cooldown between interstitials, readiness, and the fallback of
// one kind for the other), keeps the caller's closing callback until the ad ends, and
// publishes every step of every ad for the publisher analytics. It lives across scene loads;
// its AppLovinComp on the same object talks to the mediation SDK.
class AdsManager : public engine::Behaviour {
 public:
  using Callback = std::function<void(bool)>;
  // Display errors after which showing the ad again makes no sense.
  static constexpr int kNoRetryCodes[] = {-5602, -23};
  static constexpr float kConnectionTimeout = 3.0f;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  void Initialize();

  // The instance; when there is none this logs an error and makes one (which, without the
  // SDK component and settings, says so and shows no ads).
  static AdsManager* Instance();
  // The instance if there is one, without making it.
  static AdsManager* Existing() { return instance_.get(); }

  static bool ShowInterWithFallback(int area, engine::GameObject* instigator, Callback callback,
                                    const std::string& placement);
  static bool ShowRewardedWithFallback(int area, engine::GameObject* instigator, Callback callback,
                                       const std::string& placement);
  static bool IsAnyAdReady();
  static void DisableAds(bool inters, bool banners);
  static void ToggleBanner(bool show,
                           platform::BannerPosition position = platform::BannerPosition::BottomCenter);
  static bool IsConsentFlowGdpr();
  static void ShowConsentFlow();
  static int GetCooldown();

  // The shows behind the fallbacks, also used by the ad buttons.
  static AdShowResult ShowInter(int area, engine::GameObject* instigator, Callback callback,
                                const std::string& placement);
  static AdShowResult ShowRewarded(int area, engine::GameObject* instigator, Callback callback,
                                   const std::string& placement);
  static AdShowResult ShowInterInsteadOfRewarded(int area, engine::GameObject* instigator, Callback callback,
                                                 const std::string& placement);

  // Called by the store purchaser after a purchase.
  void OnPurchase();

  // Seconds of game time until the next interstitial may come (0 when it may now).
  float CooldownLeft() const;

  bool bInitializeOnStart = true;
  engine::Ref<MAXCustomSettings> CustomSettings;
  int CooldownBetweenInterstitials = 30;
  bool bUseTermsAndATT = false;
  // The page the connection check asks for when a rewarded ad wasn't loaded.
  std::string connectionCheckUrl = "https://www.example.com/";

  bool bannersEnabled = true;
  bool intersEnabled = true;
  bool hasConnection = true;
  engine::Ref<TermsAndATT> termsAndAtt;
  engine::Ref<AppLovinComp> appLovinComp;
  std::optional<AdEventInfo> currentAdEvent;
  float lastInterTime = 0.0f;
  engine::Ref<engine::GameObject> instigator;
  Callback pendingCallback;
  bool initialized = false;

  engine::Event<> OnAdsManagerInitialized;
  engine::Event<> OnNewRewardedLoaded;
  engine::Event<const platform::AdInfo&, const platform::AdError&, const AdEventInfo&> OnAdDisplayError;
  engine::Event<const AdEventInfo&> OnAdShown;
  engine::Event<const AdEventInfo&> OnAdAvailable;
  engine::Event<const AdEventInfo&> OnAdStarted;

 private:
  void InitializeSdk();
  void StartAd(int area, AdType type, const std::string& placement);
  void Keep(engine::GameObject* who, Callback callback);
  void CheckConnection(AdEventInfo request);
  // Clears the ad in progress and calls its callback with `result`; a finished rewarded ad
  // gets `outcome` as its result, a dismissed interstitial (no outcome) keeps its own. The
  // bookkeeping is done even when the callback throws, and the throw goes on afterwards.
  void EndAd(bool result, const char* outcome);

  void OnFinishAds(bool watched);
  void OnAdLoaded(bool rewarded);
  void OnInterDismissed();
  void OnAdError(const platform::AdInfo& info, const platform::AdError& error, AdType type);
  void OnBannerLoaded(const std::string& adUnitId, const platform::AdInfo* info,
                      const platform::AdError* error);
  void OnBannerRevenue(const std::string& adUnitId, const platform::AdInfo& info);
  void Listen(bool on);

  static engine::Ref<AdsManager> instance_;
  static engine::StaticReset reset_;
  bool listening_ = false;
};

}  // namespace Adwright
