#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/EventParams.h"

namespace platform {

// One call made to a phone service stand-in, as its log line and the tests see it.
struct SdkCall {
  int frame = 0;
  std::string call;
  std::string name;
  EventParams params;
};

// The calls a stand-in received in this run, in order. Each is also appended to the
// stand-in's line of the run's SDK log.
class SdkCallRecorder {
 public:
  explicit SdkCallRecorder(std::string service) : service_(std::move(service)) {}

  const std::string& service() const { return service_; }
  const std::vector<SdkCall>& calls() const { return calls_; }
  // Calls of this kind (and, when given, of this name).
  std::vector<SdkCall> Calls(std::string_view call, std::string_view name = {}) const;
  int Count(std::string_view call, std::string_view name = {}) const;
  void Clear() { calls_.clear(); }

  void Record(std::string_view call, std::string_view name, EventParams params = {});

 private:
  std::string service_;
  std::vector<SdkCall> calls_;
};

}  // namespace platform
