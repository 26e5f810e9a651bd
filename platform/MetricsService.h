#pragma once

#include <string>
#include <string_view>

#include "platform/EventParams.h"
#include "platform/SdkCallRecorder.h"

namespace platform {

// Simulates the phone's app-metrics service on the desktop: events, ad revenue and purchase
// revenue are recorded and written to the run's "metrics" log instead of being sent.
class MetricsService {
 public:
  static MetricsService& Current();
  // Whether the game can have the service's client; a phone whose metrics SDK failed to start
  // has none.
  static bool ClientAvailable();

  void ReportEvent(std::string_view name, const EventParams& params);
  // The phone's client buffers events and sends them in batches; this asks for the batch now.
  void SendEventsBuffer();
  void ReportAdRevenue(double amount, std::string_view currency);
  // The receipt is never kept or logged in full: its lengths say enough to tell one from none.
  void ReportRevenue(double price, std::string_view currency, int quantity, std::string_view productId,
                     std::string_view receiptData, std::string_view signature);

  SdkCallRecorder& recorder() { return recorder_; }

 private:
  SdkCallRecorder recorder_{"metrics"};
};

}  // namespace platform
