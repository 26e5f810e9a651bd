#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "game/framework/Joystick.h"

// The framework's joystick service: relays the stick's press, drag and release to its own
// listeners and to the event bus, and gives the player's motor the current direction.
class JoystickInputManager : public engine::Behaviour {
 public:
  using Listener = engine::Delegate<>;

  engine::Ref<Joystick> joystick;
  // Handed to the joystick, which taps world-space controls on these layers.
  engine::LayerMask worldUILayer;

  void Fields(engine::FieldVisitor& v) override;

  // Run once by the framework start-up. Fails with "Field \"Joystick\" is empty" without a
  // joystick.
  void Init();
  void AddStartInputListener(const Listener& l) { onStartInput_.Add(l); }
  void AddInputListener(const Listener& l) { onInput_.Add(l); }
  void AddStopInputListener(const Listener& l) { onStopInput_.Add(l); }
  engine::Vector2 GetDirection() const;

 private:
  void OnStartInputRelay();
  void OnInputRelay();
  void OnStopInputRelay();

  engine::Event<> onStartInput_;
  engine::Event<> onStopInput_;
  engine::Event<> onInput_;
};
