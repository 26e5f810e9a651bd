#pragma once

#include <vector>

#include "platform/Haptics.h"

namespace platform {

// Keeps every impulse with the frame it was given in, for tests to look at.
class RecordingHaptics : public Haptics {
 public:
  struct Record {
    HapticImpulse impulse;
    int frame;
  };

  void Impulse(HapticImpulse impulse) override;

  const std::vector<Record>& impulses() const { return impulses_; }
  int Count(HapticImpulse impulse) const;
  void Clear() { impulses_.clear(); }

  // The active implementation when it is a recorder, else null.
  static RecordingHaptics* Active();

 private:
  std::vector<Record> impulses_;
};

}  // namespace platform
