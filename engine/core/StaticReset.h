#pragma once

#include <functional>

namespace engine {

// Every piece of static state (single instances, static events) registers a hook here that
// puts it back to its initial value. The test harness runs them all before each test, so no
// test sees what another left behind. Declare one at namespace scope in the owning .cpp:
//   static engine::StaticReset reset([] { Wallet::Instance = nullptr; });
class StaticReset {
 public:
  explicit StaticReset(std::function<void()> hook);
  static void ResetAll();
};

}  // namespace engine
