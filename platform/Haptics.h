#pragma once

#include <memory>

namespace platform {

enum class HapticImpulse { Light, Medium };

// The device's haptic feedback. The game reaches the active implementation through
// Current(); after the static reset that is a RecordingHaptics.
class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Impulse(HapticImpulse impulse) = 0;

  static Haptics& Current();
  // Makes `haptics` the active implementation (a null one puts a fresh recorder back).
  static void SetCurrent(std::unique_ptr<Haptics> haptics);

  static void Light() { Current().Impulse(HapticImpulse::Light); }
  static void Medium() { Current().Impulse(HapticImpulse::Medium); }
};

}  // namespace platform
