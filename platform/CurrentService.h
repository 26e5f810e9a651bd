#pragma once

#include <memory>

#include "engine/core/StaticReset.h"

namespace platform {

// The active instance of a service stand-in: made on first use, replaced by a fresh one at
// every static reset, so each test starts with a service that has seen nothing.
template <class T>
class CurrentService {
 public:
  static T& Get() { return *Slot(); }
  static void Replace(std::unique_ptr<T> service) {
    Slot() = service ? std::move(service) : std::make_unique<T>();
  }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> active = (ResetHook(), std::make_unique<T>());
    return active;
  }
  static void ResetHook() {
    static engine::StaticReset reset([] { Slot() = std::make_unique<T>(); });
  }
};

}  // namespace platform
