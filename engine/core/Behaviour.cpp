/*
 * Holds the enabled flag and passes its changes, along with coroutine requests, to the current
 * Engine, which runs the callbacks. Without an engine a change of the flag is only stored.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Behaviour::~Behaviour() {
  // The engine's frame lists hold plain pointers, so the entries must be cleared before this
  // memory goes.
  if (registered_ && Engine::Current()) Engine::Current()->UnregisterBehaviour(this);
}

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (Engine* e = Engine::Current()) e->OnEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && awoken_ && gameObject() && gameObject()->activeInHierarchy() && IsAlive();
}

void Behaviour::Fields(FieldVisitor& v) {
  // Visits a copy, so that a changed value goes through SetEnabled and the engine can run OnEnable
  // or OnDisable.
  bool e = enabled_;
  v.Field("enabled", e);
  if (e != enabled_) SetEnabled(e);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  if (!gameObject() || !gameObject()->activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
    return {};
  }
  // From OnDisable or OnDestroy on the way out: the routine would run on a dying behaviour.
  if (destroying_ || !IsAlive()) {
    Log::Warning("Coroutine couldn't be started because '" + name() + "' is being destroyed!");
    return {};
  }
  Engine* engine = Engine::Current();
  // The routine's first part runs inside Start and may destroy this behaviour; the scope delays
  // freeing it until the call is over.
  Engine::CallbackScope scope(engine);
  return engine->routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
  if (Engine* e = Engine::Current()) e->routines().Stop(handle);
}

void Behaviour::StopAllCoroutines() {
  if (Engine* e = Engine::Current()) e->routines().StopAll(this);
}

}  // namespace engine
