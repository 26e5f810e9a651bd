/*
 * Picks the bus for input events: an override wins, otherwise the framework's bus is used once a
 * framework has registered.
 */
#include "game/framework/InputEventBus.h"

#include "game/framework/FrameworkServices.h"

#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "game/framework/CallbackSystem.h"

namespace {
// The local static is built on first use, so it exists whichever code asks first.
engine::Ref<CallbackSystem>& Overridden() {
  static engine::Ref<CallbackSystem> bus;
  return bus;
}
engine::StaticReset reset([] { Overridden().Reset(); });
}  // namespace

CallbackSystem* InputEventBus::Get() {
  if (CallbackSystem* bus = Overridden().get()) return bus;
  return FrameworkServices::IsInitialized() ? FrameworkServices::GetCallbackSystem() : nullptr;
}

// Passing null goes back to the framework's bus.
void InputEventBus::Override(CallbackSystem* bus) {
  Overridden().Reset(bus);
}
