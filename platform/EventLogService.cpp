/*
 * Records analytics events after turning the parameter list into EventParams, so of two parameters
 * with the same name the later value wins, in the earlier one's place.
 */
#include "platform/EventLogService.h"

#include <memory>

#include "platform/CurrentService.h"

namespace platform {

EventLogService& EventLogService::Current() {
  return CurrentService<EventLogService>::Get();
}

void EventLogService::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  EventParams params;
  for (const auto& p : parameters)
    std::visit([&](const auto& v) { params.Set(p.name, EventValue(v)); }, p.value);
  recorder_.Record("logEvent", name, std::move(params));
}

}  // namespace platform
