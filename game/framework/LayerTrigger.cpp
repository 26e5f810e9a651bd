/*
 * Filters trigger notifications by the other collider's layer and passes the matching ones to its
 * own events.
 */
#include "game/framework/LayerTrigger.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(LayerTrigger);

void LayerTrigger::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("layers", layers);
  v.Field("trigger", trigger);
}

// Checks the collider and its game object before reading the layer, so a missing one is dropped,
// not dereferenced.
bool LayerTrigger::Reported(const engine::Collider* other) const {
  return other && other->gameObject() && layers.Contains(other->gameObject()->layer());
}

void LayerTrigger::OnTriggerEnter(engine::Collider* other) {
  if (Reported(other)) OnTriggerEnterEvent.Invoke(other);
}

void LayerTrigger::OnTriggerExit(engine::Collider* other) {
  if (Reported(other)) OnTriggerExitEvent.Invoke(other);
}
