#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "platform/AdMediationSettings.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class BannerPosition { TopCenter, BottomCenter };

// "interstitial", "rewarded", "banner": the names the call log uses.
const char* AdFormatName(AdFormat format);

// The mediation's chain of networks that one load went through.
struct AdWaterfallInfo {
  std::string name;
  // The A/B test group the waterfall belongs to; what the dashboards group loads by.
  std::string testName;
  long long latencyMillis = 0;  // from the load request to its outcome
};

// What the mediation tells about one ad.
struct AdInfo {
  static constexpr double kNoRevenue = -1.0;

  AdInfo() = default;
  AdInfo(std::string unit, AdFormat kind, std::string network, std::string where, double paid = kNoRevenue,
         AdWaterfallInfo chain = {})
      : adUnitId(std::move(unit)),
        format(kind),
        networkName(std::move(network)),
        placement(std::move(where)),
        revenue(paid),
        waterfall(std::move(chain)) {}

  std::string adUnitId;
  AdFormat format = AdFormat::Interstitial;
  std::string networkName;
  std::string placement;
  double revenue = kNoRevenue;  // dollars paid for its impression; kNoRevenue while the network told none
  AdWaterfallInfo waterfall;
  std::string ToString() const;
};

struct AdError {
  AdError() = default;
  AdError(int errorCode, std::string text, std::string failureInfo = {}, AdWaterfallInfo chain = {})
      : code(errorCode),
        message(std::move(text)),
        adLoadFailureInfo(std::move(failureInfo)),
        waterfall(std::move(chain)) {}

  int code = 0;
  std::string message;
  // Why the networks of the waterfall did not fill, for a failed load.
  std::string adLoadFailureInfo;
  AdWaterfallInfo waterfall;
  // The mediation's name of the code ("NoFill"); the number as text for a code it doesn't name.
  std::string CodeName() const;
  std::string ToString() const;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// What the mediation learnt about the player when it initialised.
struct AdMediationConfiguration {
  ConsentGeography consentFlowUserGeography = ConsentGeography::Unknown;
  std::string countryCode;
};

// The events of one full-screen format, each with the ad unit id first.
struct FullscreenAdEvents {
  engine::Event<const std::string&, const AdInfo&> loaded;
  engine::Event<const std::string&, const AdError&> loadFailed;
  engine::Event<const std::string&, const AdInfo&> displayed;
  engine::Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
  engine::Event<const std::string&, const AdInfo&> hidden;
  engine::Event<const std::string&, const AdInfo&> revenuePaid;
  // Rewarded ads only: the ad ran to its end.
  engine::Event<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
};

struct BannerAdEvents {
  engine::Event<const std::string&, const AdInfo&> loaded;
  engine::Event<const std::string&, const AdError&> loadFailed;
  engine::Event<const std::string&, const AdInfo&> revenuePaid;
};

// The ad-mediation service that loads, shows and pays for ads. Every event arrives on a later
// frame, never inside the call that caused it. The game reaches the active implementation
// through Current(); after the static reset that is a fresh SimulatedAdMediation running
// headless with the settings of SdkSettings::Current().ads.
class AdMediation {
 public:
  using ConsentFlowCallback = std::function<void(const std::optional<AdError>& error)>;

  virtual ~AdMediation() = default;

  static AdMediation& Current();
  // Makes `mediation` the active implementation (a null one puts a fresh simulation back).
  static void SetCurrent(std::unique_ptr<AdMediation> mediation);

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  // Meaningful once initialised.
  virtual const AdMediationConfiguration& configuration() const = 0;
  virtual void SetVerboseLogging(bool on) = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetTargetingKeywords(const std::vector<std::string>& keywords) = 0;
  virtual void ShowMediationDebugger() = 0;
  // Re-opens the consent dialog for a player who has been through it before.
  virtual void ShowConsentFlowForExistingUser(ConsentFlowCallback callback) = 0;

  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
  virtual void UpdateBannerPosition(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  engine::Event<const AdMediationConfiguration&> initialized;
  FullscreenAdEvents interstitial;
  FullscreenAdEvents rewarded;
  BannerAdEvents banner;

  FullscreenAdEvents& EventsOf(AdFormat format) {
    return format == AdFormat::Rewarded ? rewarded : interstitial;
  }

  using RevenueHandler = std::function<void(const std::string& adUnitId, const AdInfo& info)>;
  // Calls `handler` for every paid impression of interstitials, rewarded ads and the banner
  // until the returned connections are dropped.
  [[nodiscard]] std::vector<engine::ScopedConnection> ListenToRevenue(RevenueHandler handler);
};

}  // namespace platform
