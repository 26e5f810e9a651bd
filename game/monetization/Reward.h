#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace Refactoring::ads {

// Shows the facade's rewarded ads and pays their rewards; its object is the ads manager's
// instigator.
class Reward : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  void Fields(engine::FieldVisitor& v) override { Behaviour::Fields(v); }

  // Whether the ads manager started an ad that hasn't closed yet.
  bool Show(int area, const std::string& placement, Action onReward);

 private:
  // One request's reward, made per request so a later request can't replace it.
  struct Request {
    Action action;
    bool inShowCall = false;
    bool closed = false;
  };
  void OnRewardedClosed(Request& request, bool success);
};

}  // namespace Refactoring::ads
