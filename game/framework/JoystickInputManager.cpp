/*
 * Connects one joystick to the rest of the game. Init subscribes three relays to the stick, and
 * each relay calls this component's own listeners first and then raises the same-named event on
 * the bus. The direction isn't cached here but read from the stick on request.
 */
#include "game/framework/JoystickInputManager.h"

#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/CallbackSystem.h"
#include "game/framework/InputEventBus.h"

ENGINE_REGISTER_COMPONENT(JoystickInputManager);

void JoystickInputManager::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("joystick", joystick);
  v.Field("worldUILayer", worldUILayer);
}

void JoystickInputManager::Init() {
  Joystick* stick = joystick.get();
  if (!stick) throw std::runtime_error("Field \"Joystick\" is empty");
  // The mask is handed over just here, so a later change to worldUILayer doesn't reach the stick.
  stick->worldUIMask = worldUILayer;
  stick->onStartInput.Add(this, &JoystickInputManager::OnStartInputRelay);
  stick->onStopInput.Add(this, &JoystickInputManager::OnStopInputRelay);
  stick->onInput.Add(this, &JoystickInputManager::OnInputRelay);
}

// Doesn't depend on Init; without a joystick the direction is zero.
engine::Vector2 JoystickInputManager::GetDirection() const {
  Joystick* stick = joystick.get();
  return stick ? stick->Direction() : engine::Vector2{};
}

namespace {
// With no bus present the event is skipped, and the component's own listeners have still been
// called.
void RaiseOnBus(const char* eventName) {
  if (CallbackSystem* bus = InputEventBus::Get()) bus->Raise(eventName);
}
}  // namespace

void JoystickInputManager::OnStartInputRelay() {
  onStartInput_.Invoke();
  RaiseOnBus("onStartInput");
}

void JoystickInputManager::OnInputRelay() {
  onInput_.Invoke();
  RaiseOnBus("onInput");
}

void JoystickInputManager::OnStopInputRelay() {
  onStopInput_.Invoke();
  RaiseOnBus("onStopInput");
}
