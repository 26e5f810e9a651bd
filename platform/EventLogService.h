#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/SdkCallRecorder.h"

namespace platform {

// Simulates the phone's event-log analytics service on the desktop. Its parameters carry only
// texts and numbers, as the phone's service does.
class EventLogService {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::string, double> value;
  };
  // The service's own name of the ad-impression event.
  static constexpr const char* kEventAdImpression = "ad_impression";

  static EventLogService& Current();

  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);

  SdkCallRecorder& recorder() { return recorder_; }

 private:
  SdkCallRecorder recorder_{"eventlog"};
};

}  // namespace platform
