#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/monetization/AdEventInfo.h"
#include "game/monetization/publisher/AppMetricaComp.h"
#include "game/monetization/publisher/AppsFlyerComp.h"
#include "platform/StoreProduct.h"

namespace Adwright {
class AdsManager;
}

namespace KelvoraAnalytics {

// The publisher's monetisation analytics: every step of every ad request, ad load latency,
// ad revenue and in-app payments, to the metrics and attribution services. Persistent single
// instance, made on demand when missing.
class AnalyticsManager : public engine::Behaviour {
 public:
  static AnalyticsManager* Instance();
  static bool Exists();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void InitAnalytics();
  bool analyticsInitialized() const { return analyticsInitialized_; }
  // A completed purchase: the payment event, its revenue and its validation.
  static void OnPayment(const platform::StoreProduct& product);

  bool bUseAutoInit = true;
  bool bSubscribeOnStart = true;
  engine::Ref<AppMetricaComp> appMetricaComp;
  engine::Ref<AppsFlyerComp> appsFlyerComp;

 private:
  // The ads manager's events, each to its metrics event.
  void OnAdAvailable(const Adwright::AdEventInfo& info);
  void OnAdStarted(const Adwright::AdEventInfo& info);
  void OnAdShown(const Adwright::AdEventInfo& info);
  void OnAdDisplayError(const platform::AdInfo& ad, const platform::AdError& error,
                        const Adwright::AdEventInfo& info);
  void SendAdEvent(const char* name, const Adwright::AdEventInfo& info);
  // The metrics component when the events may go out; logs why not otherwise.
  AppMetricaComp* ReadyMetrica() const;
  void ListenToAds(bool on);

  bool analyticsInitialized_ = false;
  engine::Ref<Adwright::AdsManager> listenedAds_;
};

}  // namespace KelvoraAnalytics
