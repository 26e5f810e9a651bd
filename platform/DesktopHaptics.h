#pragma once

#include <functional>

#include "platform/Haptics.h"

namespace platform {

// Haptics on a desktop: there is no motor to drive unless the window layer, which owns the
// game controllers, hands in a rumble function. Impulses are never logged: a stack of items
// gives dozens a second.
class DesktopHaptics : public Haptics {
 public:
  using Rumble = std::function<void(HapticImpulse)>;

  void Impulse(HapticImpulse impulse) override;
  void SetRumble(Rumble rumble) { rumble_ = std::move(rumble); }

 private:
  Rumble rumble_;
};

}  // namespace platform
