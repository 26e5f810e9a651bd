#pragma once

#include <functional>
#include <string>

#include "platform/SdkCallRecorder.h"
#include "platform/SdkDelivery.h"

namespace platform {

// Simulates the phone's online-services start-up on the desktop: it answers on a later frame
// that the services are up (or, when told to, that they are not).
class OnlineServices {
 public:
  static OnlineServices& Current();

  void Initialize(const std::string& environment, std::function<void(bool ok)> done);
  SdkCallRecorder& recorder() { return recorder_; }

 private:
  SdkDelivery::Owner delivery_;
  SdkCallRecorder recorder_{"store"};
};

}  // namespace platform
