/*
 * Runs one floor booster from Init to its removal. The trigger only announces a pick through
 * Picked; the end comes through Consume, called by the lifetime routine or from outside, which
 * frees the spot and tells Removed's listeners.
 */
#include "game/characters/InGameBooster.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(InGameBooster);

void InGameBooster::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_collidersTrigger", _collidersTrigger);
  v.Field("_boosterType", _boosterType);
  v.Field("_model", _model);
  v.Field("_lifetimeRing", _lifetimeRing);
}

void InGameBooster::Awake() {
  if (LayerTrigger* trigger = _collidersTrigger.get())
    trigger->AddEnterListener({this, &InGameBooster::OnEntered});
}

void InGameBooster::OnDestroy() {
  if (LayerTrigger* trigger = _collidersTrigger.get())
    trigger->RemoveEnterListener({this, &InGameBooster::OnEntered});
}

void InGameBooster::OnEntered(engine::Collider*) {
  Picked.Invoke(this);
}

void InGameBooster::Init(float lifetimeSeconds, InGameBoosterPlace* place) {
  // Lifetime and spot are set before the routine starts, since it reads the first and its end
  // frees the second.
  lifetime = lifetimeSeconds;
  place_.Reset(place);
  lifetimeRoutine_ = StartCoroutine(Lifetime());
}

engine::Routine InGameBooster::Lifetime() {
  float elapsed = 0.0f;
  while (elapsed < lifetime) {
    // After 7.5 s of a 30 s lifetime the ring is 0.75 full.
    if (engine::Image* ring = _lifetimeRing.get()) ring->SetFillAmount(1.0f - elapsed / lifetime);
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime;
  }
  // The handle is dropped first, or Consume would stop the very routine it is running in.
  lifetimeRoutine_ = {};
  Consume();
}

int InGameBooster::AreaNumber() const {
  InGameBoosterPlace* p = place_.get();
  // -1 stands for no spot.
  return p ? p->_areaNumber : -1;
}

void InGameBooster::Consume() {
  if (consumed_) return;
  consumed_ = true;
  if (lifetimeRoutine_) StopCoroutine(lifetimeRoutine_);
  lifetimeRoutine_ = {};
  // The spot is free at once, while the model is still shrinking; the object itself goes later,
  // after the shrink has ended.
  if (InGameBoosterPlace* p = place_.get()) p->isOccupied = false;
  if (engine::Transform* model = _model.get()) engine::Tween::Scale(model, 0.0f, kShrinkSeconds);
  Removed.Invoke(this);
  Destroy(gameObject(), kDestroyDelay);
}
