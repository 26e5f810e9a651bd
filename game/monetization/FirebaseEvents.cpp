#include "game/monetization/FirebaseEvents.h"

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "platform/EventLogService.h"

namespace Refactoring::analytics {

ENGINE_REGISTER_COMPONENT(FirebaseEvents);

void FirebaseEvents::LogFirebaseEvent(std::string_view name, const platform::EventParams& params) {
  std::vector<platform::EventLogService::Parameter> parameters;
  parameters.reserve(params.size());
  for (const auto& [key, value] : params) parameters.push_back({key, platform::EventValueText(value)});
  platform::EventLogService::Current().LogEvent(name, parameters);
}

}  // namespace Refactoring::analytics
