#pragma once

#include <string>
#include <string_view>

#include "platform/EventParams.h"
#include "platform/SdkCallRecorder.h"

namespace platform {

// Simulates the phone's install-attribution service on the desktop: start-up, events, ad
// revenue and purchase validation are recorded and written to the run's "attribution" log.
class AttributionService {
 public:
  static AttributionService& Current();

  void SetDebug(bool on);
  void Init(std::string_view devKey, std::string_view appId);
  void EnableTcfDataCollection(bool on);
  void Start();
  void StartAdRevenue(bool debug);
  void LogAdRevenue(std::string_view network, double revenue, std::string_view currency,
                    const EventParams& extra);
  void SendEvent(std::string_view name, const EventParams& params);
  // As for the metrics service, only the receipt's lengths are kept.
  void ValidateAndSendInAppPurchase(std::string_view publicKey, std::string_view signature,
                                    std::string_view purchaseData, std::string_view price,
                                    std::string_view currency);

  bool started() const { return started_; }
  SdkCallRecorder& recorder() { return recorder_; }

 private:
  SdkCallRecorder recorder_{"attribution"};
  bool started_ = false;
};

}  // namespace platform
