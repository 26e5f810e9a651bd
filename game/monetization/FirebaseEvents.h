#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "platform/AdMediation.h"
#include "platform/EventParams.h"

namespace Refactoring::analytics {

// Hands the game's events to the event-log service, where every value becomes text, and
// forwards the ad network's paid-revenue notices there as ad impressions.
class FirebaseEvents : public engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;

  void LogFirebaseEvent(std::string_view name, const platform::EventParams& params);
  void OnAdRevenuePaid(const std::string& adUnitId, const platform::AdInfo& info);

 private:
  std::vector<engine::ScopedConnection> revenueListeners_;
};

}  // namespace Refactoring::analytics
