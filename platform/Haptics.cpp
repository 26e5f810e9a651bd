/*
 * Owns the active haptics and implements both kinds: the recorder keeps each impulse with its
 * frame number, the desktop one forwards it to a rumble function. SetCurrent destroys the previous
 * implementation and whatever it recorded.
 */
#include "platform/Haptics.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "platform/DesktopHaptics.h"
#include "platform/RecordingHaptics.h"

namespace platform {

namespace {
std::unique_ptr<Haptics>& Slot() {
  static std::unique_ptr<Haptics> active = std::make_unique<RecordingHaptics>();
  return active;
}

engine::StaticReset reset([] { Haptics::SetCurrent(nullptr); });
}  // namespace

Haptics& Haptics::Current() {
  return *Slot();
}

void Haptics::SetCurrent(std::unique_ptr<Haptics> haptics) {
  Slot() = haptics ? std::move(haptics) : std::make_unique<RecordingHaptics>();
}

void RecordingHaptics::Impulse(HapticImpulse impulse) {
  impulses_.push_back({impulse, engine::Time::frameCount});
}

int RecordingHaptics::Count(HapticImpulse impulse) const {
  return static_cast<int>(std::count_if(impulses_.begin(), impulses_.end(),
                                        [impulse](const Record& r) { return r.impulse == impulse; }));
}

RecordingHaptics* RecordingHaptics::Active() {
  // Null while another kind, such as the desktop one, is active, so callers have to check.
  return dynamic_cast<RecordingHaptics*>(&Haptics::Current());
}

void DesktopHaptics::Impulse(HapticImpulse impulse) {
  // Calling an empty std::function would throw; without a rumble function the impulse is simply
  // dropped.
  if (rumble_) rumble_(impulse);
}

}  // namespace platform
