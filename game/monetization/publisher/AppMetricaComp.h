#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "platform/AdMediation.h"
#include "platform/EventParams.h"

namespace KelvoraAnalytics {

// The publisher analytics' side of the metrics service: its events, ad revenue and load
// latency.
class AppMetricaComp : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void OnDestroy() override;

  void Init();
  bool initialized() const { return initialized_; }
  // Whether the metrics client was there when it initialised.
  bool hasClient() const { return hasClient_; }
  void SendEvent(std::string_view name, const platform::EventParams& params, bool flushNow);
  void RateUs(int result);

  // The bucket the dashboards group an ad's load latency (milliseconds) in.
  static const char* LatencyBucket(long long milliseconds);

  bool bSendAdRevenue = true;
  bool bSendLatencyEvents = true;
  bool bLogEventsOnDevice = false;

 private:
  void SendLatency(const char* name, const platform::AdWaterfallInfo& waterfall, platform::AdFormat format);
  void OnAdRevenuePaid(const platform::AdInfo& info);

  bool initialized_ = false;
  bool hasClient_ = false;
  std::vector<engine::ScopedConnection> adListeners_;
};

}  // namespace KelvoraAnalytics
