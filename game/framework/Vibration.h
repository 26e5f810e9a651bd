#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

namespace Refactoring::feeling {

// Light haptic feedback, at most once per frame: a stack can gain or lose many items in one
// frame, and a burst of pulses feels like a fault.
class Vibration : public engine::Behaviour {
 public:
  static engine::Ref<Vibration> Instance;

  void Fields(engine::FieldVisitor& v) override { Behaviour::Fields(v); }
  void Awake() override;
  void Update() override;

  void Vibrate();
  bool canVibrate() const { return canVibrate_; }

 private:
  bool canVibrate_ = false;
};

}  // namespace Refactoring::feeling
