#include "platform/EventLogService.h"

#include <memory>

#include "engine/core/StaticReset.h"

namespace platform {

namespace {
std::unique_ptr<EventLogService>& Slot() {
  static auto active = std::make_unique<EventLogService>();
  return active;
}
engine::StaticReset reset([] { Slot() = std::make_unique<EventLogService>(); });
}  // namespace

EventLogService& EventLogService::Current() {
  return *Slot();
}

void EventLogService::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  EventParams params;
  for (const auto& p : parameters)
    std::visit([&](const auto& v) { params.Set(p.name, EventValue(v)); }, p.value);
  recorder_.Record("logEvent", name, std::move(params));
}

}  // namespace platform
