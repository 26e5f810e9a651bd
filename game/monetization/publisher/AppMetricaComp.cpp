/*
 * Forwards game events and ad mediation callbacks to the metrics service. Init looks for a client
 * and subscribes to ad revenue and load results as the two switches allow. Load results become
 * latency events through SendLatency and SendEvent, while revenue goes directly to the service.
 * Without a client nothing is sent.
 */
#include "game/monetization/publisher/AppMetricaComp.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "platform/MetricsService.h"

namespace KelvoraAnalytics {

ENGINE_REGISTER_COMPONENT(AppMetricaComp);

void AppMetricaComp::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("bSendAdRevenue", bSendAdRevenue);
  v.Field("bSendLatencyEvents", bSendLatencyEvents);
  v.Field("bLogEventsOnDevice", bLogEventsOnDevice);
}

void AppMetricaComp::Init() {
  hasClient_ = platform::MetricsService::ClientAvailable();
  adListeners_.clear();
  platform::AdMediation& ads = platform::AdMediation::Current();
  // This assigns the whole list, so it must come before the push_backs below, which would
  // otherwise be lost.
  if (bSendAdRevenue)
    adListeners_ = ads.ListenToRevenue(
        [this](const std::string&, const platform::AdInfo& info) { OnAdRevenuePaid(info); });
  if (bSendLatencyEvents) {
    auto loaded = [this](const std::string&, const platform::AdInfo& info) {
      SendLatency("on_ad_loaded", info.waterfall, info.format);
    };
    // The load error is reported here without a format of its own, so each subscription binds the
    // format it stands for.
    auto failed = [this](platform::AdFormat format) {
      return [this, format](const std::string&, const platform::AdError& error) {
        SendLatency("on_ad_load_fail", error.waterfall, format);
      };
    };
    adListeners_.push_back(ads.interstitial.loaded.AddLambda(loaded));
    adListeners_.push_back(ads.rewarded.loaded.AddLambda(loaded));
    adListeners_.push_back(ads.banner.loaded.AddLambda(loaded));
    adListeners_.push_back(ads.interstitial.loadFailed.AddLambda(failed(platform::AdFormat::Interstitial)));
    adListeners_.push_back(ads.rewarded.loadFailed.AddLambda(failed(platform::AdFormat::Rewarded)));
    adListeners_.push_back(ads.banner.loadFailed.AddLambda(failed(platform::AdFormat::Banner)));
  }
  // Set even when there is no client; hasClient_ tells that case apart.
  initialized_ = true;
}

void AppMetricaComp::OnDestroy() {
  // The listeners capture this component, so they are let go before it disappears.
  adListeners_.clear();
  initialized_ = false;
  hasClient_ = false;
}

void AppMetricaComp::OnAdRevenuePaid(const platform::AdInfo& info) {
  // Zero and negative revenue is left out, so only real income is added up.
  if (info.revenue > 0.0 && hasClient_)
    platform::MetricsService::Current().ReportAdRevenue(info.revenue, "USD");
}

void AppMetricaComp::SendLatency(const char* name, const platform::AdWaterfallInfo& waterfall,
                                 platform::AdFormat format) {
  SendEvent(name,
            {{"latency", LatencyBucket(waterfall.latencyMillis)},
             {"waterfall_name", waterfall.testName},
             {"ad_type", platform::AdFormatName(format)}},
            false);
}

void AppMetricaComp::SendEvent(std::string_view name, const platform::EventParams& params, bool flushNow) {
  if (!hasClient_) {
    engine::Log::Error("YandexMetrica instance is null");
    return;
  }
  auto& client = platform::MetricsService::Current();
  client.ReportEvent(name, params);
  // Flushing comes after the report, so the buffer sent includes this event.
  if (flushNow) client.SendEventsBuffer();
  if (bLogEventsOnDevice) {
    std::string line = "Event: " + std::string(name) + " and params: ";
    for (const auto& [key, value] : params) line += "\n" + key + ": " + platform::EventValueText(value);
    engine::Log::Info(line);
  }
}

void AppMetricaComp::RateUs(int result) {
  SendEvent("rate_us", {{"rate_result", result}}, false);
}

// Turns milliseconds into a range named in seconds. Each limit is exclusive: 999 gives "<1", 1000
// gives "1-5", and 180000 or more falls through to ">180".
const char* AppMetricaComp::LatencyBucket(long long ms) {
  struct Bucket {
    long long below;
    const char* name;
  };
  // Must stay in ascending order, because the first limit above the value wins: 12000 passes 10000
  // and stops at 15000, giving "10-15".
  static constexpr Bucket kBuckets[] = {
      {1000, "<1"},     {6000, "1-5"},      {10000, "5-10"},    {15000, "10-15"}, {20000, "15-20"},
      {25000, "20-25"}, {30000, "25-30"},   {40000, "30-40"},   {50000, "40-50"}, {60000, "50-60"},
      {90000, "60-90"}, {120000, "90-120"}, {180000, "120-180"}};
  for (const auto& b : kBuckets)
    if (ms < b.below) return b.name;
  return ">180";
}

}  // namespace KelvoraAnalytics
