#include "game/shop/InstantBotSpawnerAfterBuy.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/characters/CarrierSpawner.h"

ENGINE_REGISTER_COMPONENT(InstantBotSpawnerAfterBuy);

void InstantBotSpawnerAfterBuy::Fields(engine::FieldVisitor& v) {
  ZoneREF::Fields(v);
  v.Field("_spawnPoint", _spawnPoint);
}

void InstantBotSpawnerAfterBuy::OnInitialized(bool /*isLoad*/) {
  // A shop without a carrier spawner (a scene with no bots' root) has no carriers to hire: the
  // hire only completes.
  if (CarrierSpawner* spawner = CarrierSpawner::Instance)
    spawner->SpawnCarrier(_spawnPoint ? _spawnPoint.get() : transform(), _areaNumber);
  RaiseCompleted();
  engine::Object::Destroy(gameObject(), kRemoveAfterSeconds);
}
