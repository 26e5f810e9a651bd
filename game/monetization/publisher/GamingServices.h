#pragma once

#include "engine/core/Behaviour.h"

namespace Kelvora::InApps {

// Starts the platform's online services, which the store needs before it can initialise,
// and says whether that start-up is still running.
class GamingServices : public engine::Behaviour {
 public:
  static constexpr const char* kEnvironment = "production";

  void Initialize();
  // True from Initialize until the services answered, whether they came up or not.
  bool busy() const { return busy_; }
  bool succeeded() const { return succeeded_; }

 private:
  bool busy_ = false;
  bool succeeded_ = false;
};

}  // namespace Kelvora::InApps
