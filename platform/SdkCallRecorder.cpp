/*
 * Keeps each call in memory for queries and writes it to the service's SdkCallLog in the same
 * step, so both records hold the same calls in the same order.
 */
#include "platform/SdkCallRecorder.h"

#include "engine/core/Time.h"
#include "platform/SdkCallLog.h"

namespace platform {

std::vector<SdkCall> SdkCallRecorder::Calls(std::string_view call, std::string_view name) const {
  std::vector<SdkCall> out;
  for (const auto& c : calls_)
    if (c.call == call && (name.empty() || c.name == name)) out.push_back(c);
  return out;
}

int SdkCallRecorder::Count(std::string_view call, std::string_view name) const {
  return static_cast<int>(Calls(call, name).size());
}

void SdkCallRecorder::Record(std::string_view call, std::string_view name, EventParams params) {
  engine::Json fields = engine::Json::object();
  // An unnamed call has no "name" member in its line, while "params" is there even when empty.
  if (!name.empty()) fields["name"] = std::string(name);
  fields["params"] = ToJson(params);
  SdkCallLog::For(service_).Write(call, fields);
  // The parameters are moved away here, so the JSON has to be built from them before this.
  calls_.push_back({engine::Time::frameCount, std::string(call), std::string(name), std::move(params)});
}

}  // namespace platform
