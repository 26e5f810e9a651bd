/*
 * Limits haptic pulses to one between two updates: Vibrate disarms itself after a pulse and Update
 * arms it again, so three calls in a row within a frame give at most one pulse.
 */
#include "game/framework/Vibration.h"
#include "game/framework/SingleInstance.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "platform/Haptics.h"

namespace Refactoring::feeling {

ENGINE_REGISTER_COMPONENT(Vibration);

engine::Ref<Vibration> Vibration::Instance;
static engine::StaticReset reset([] { Vibration::Instance.Reset(); });

void Vibration::Awake() {
  ClaimSingleInstance(Instance, this);
}

void Vibration::Update() {
  canVibrate_ = true;
}

void Vibration::Vibrate() {
  if (!canVibrate_) return;
  platform::Haptics::Light();
  canVibrate_ = false;
}

}  // namespace Refactoring::feeling
