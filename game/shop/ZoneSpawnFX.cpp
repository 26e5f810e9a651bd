/*
 * Starts the burst and schedules this component's own object for destruction, so an object serves
 * for one call.
 */
#include "game/shop/ZoneSpawnFX.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Instantiate.h"

ENGINE_REGISTER_COMPONENT(ZoneSpawnFX);

void ZoneSpawnFX::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_spawnFX", _spawnFX);
  v.Field("_deleteTime", _deleteTime);
}

void ZoneSpawnFX::PlaySpawnFX() {
  // The copy plays on creation (its system plays on awake).
  if (_spawnFX) engine::Instantiate(_spawnFX, transform());
  // Scheduled even when _spawnFX is empty; the default delay is 2.
  engine::Object::Destroy(gameObject(), _deleteTime);
}
