#include "game/shop/InstantBotSpawnerAfterBuy.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(InstantBotSpawnerAfterBuy);

void InstantBotSpawnerAfterBuy::Fields(engine::FieldVisitor& v) {
  ZoneREF::Fields(v);
  v.Field("_spawnPoint", _spawnPoint);
}

void InstantBotSpawnerAfterBuy::OnInitialized(bool /*isLoad*/) {
  // The carrier itself comes from the AI root's carrier spawner; a shop without one has no
  // carriers to hire, and the hire only completes.
  RaiseCompleted();
  engine::Object::Destroy(gameObject(), kRemoveAfterSeconds);
}
