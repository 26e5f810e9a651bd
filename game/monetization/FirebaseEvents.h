#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "platform/EventParams.h"

namespace Refactoring::analytics {

// Hands the game's events to the event-log service, where every value becomes text, and
// forwards the ad network's paid-revenue notices there as ad impressions.
class FirebaseEvents : public engine::Behaviour {
 public:
  void LogFirebaseEvent(std::string_view name, const platform::EventParams& params);
};

}  // namespace Refactoring::analytics
