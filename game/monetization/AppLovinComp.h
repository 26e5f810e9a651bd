#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/monetization/AdType.h"
#include "game/monetization/MAXCustomSettings.h"
#include "platform/AdMediation.h"

namespace Adwright {

// What the targeting keyword "tier" is told about the device.
struct DeviceSpec {
  bool handheld = false;
  int systemMemoryMb = 0;
  int graphicsMemoryMb = 0;
  int processorCount = 0;
  int screenWidth = 0;
  int screenHeight = 0;
};

// The game's side of the ad-mediation SDK: initialises it with the account's settings, sets
// the targeting keywords, keeps one interstitial and one rewarded ad loaded (a failed load is
// tried again 3 s later), runs the banner, and passes the SDK's callbacks on as its own
// events.
class AppLovinComp : public engine::Behaviour {
 public:
  static constexpr float kReloadDelay = 3.0f;

  void Fields(engine::FieldVisitor& v) override;
  void OnDestroy() override;

  void Init(MAXCustomSettings* settings);

  bool IsInterstitialReady() const;
  bool IsRewardedReady() const;
  void ShowInterstitial(const std::string& placement);
  void ShowRewarded(const std::string& placement);
  void LoadInterstitial();
  void LoadRewarded();
  void ShowBanner(platform::BannerPosition position);
  void HideBanner();
  void ShowMediationDebugger();

  // Adds the keyword or replaces a different value; whether anything changed. The SDK sees
  // the keywords only once they are applied.
  bool SetKeyword(const std::string& key, const std::string& value);
  void ApplyKeywords();

  static std::string DeviceTier(const DeviceSpec& device);
  // This machine: a desktop is no handheld.
  static DeviceSpec ThisDevice();

  bool initialized = false;
  bool bShowDebug = false;
  std::string rewardedAdUnitId;
  std::string bannerAdUnitId;
  std::string interstitialAdUnitId;
  std::map<std::string, std::string> keywords;
  std::optional<platform::AdInfo> currentRewardedInfo;

  engine::Event<bool> onFinishAdsEvent;
  engine::Event<const platform::AdInfo&, const platform::AdError&, AdType> onErrorEvent;
  engine::Event<> onInterDismissedEvent;
  engine::Event<> OnBannerInitialized;
  engine::Event<bool> onAdLoadedEvent;
  // The ad info without an error when the banner loaded, no ad info and the error when not.
  engine::Event<const std::string&, const platform::AdInfo*, const platform::AdError*> onBannerLoadedEvent;
  engine::Event<const std::string&, const platform::AdInfo&> onBannerRevenueEvent;

  MAXCustomSettings* settings() const { return settings_.get(); }

 private:
  void OnSdkInitialized(const platform::AdMediationConfiguration& configuration);
  void Debug(const std::string& line) const;
  void LoadLater(platform::AdFormat format);
  void Subscribe(platform::AdMediation& m, bool rewarded, bool inters, bool banners);
  void Unsubscribe();

  void OnRewardedLoaded(const std::string& id, const platform::AdInfo& info);
  void OnRewardedLoadFailed(const std::string& id, const platform::AdError& error);
  void OnRewardedDisplayed(const std::string& id, const platform::AdInfo& info);
  void OnRewardedReceivedReward(const std::string& id, const platform::AdReward& reward,
                                const platform::AdInfo& info);
  void OnRewardedHidden(const std::string& id, const platform::AdInfo& info);
  void OnRewardedDisplayFailed(const std::string& id, const platform::AdError& error,
                               const platform::AdInfo& info);
  void OnInterstitialLoaded(const std::string& id, const platform::AdInfo& info);
  void OnInterstitialLoadFailed(const std::string& id, const platform::AdError& error);
  void OnInterstitialHidden(const std::string& id, const platform::AdInfo& info);
  void OnInterstitialDisplayFailed(const std::string& id, const platform::AdError& error,
                                   const platform::AdInfo& info);
  void OnBannerLoaded(const std::string& id, const platform::AdInfo& info);
  void OnBannerLoadFailed(const std::string& id, const platform::AdError& error);
  void OnBannerRevenue(const std::string& id, const platform::AdInfo& info);

  engine::Ref<MAXCustomSettings> settings_;
  platform::AdMediation* subscribedTo_ = nullptr;
  bool listensInit_ = false, listensRewarded_ = false, listensInters_ = false, listensBanner_ = false;
};

}  // namespace Adwright
