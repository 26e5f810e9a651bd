/*
 * Makes the next zone at this object's place, then switches the listed objects; an unset template
 * or a dead object reference is skipped. CameraTarget tells the caller which of the shown objects
 * to look at.
 */
#include "game/shop/BuyZoneEffector.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "game/shop/ZoneREF.h"
#include "game/shop/ZoneSpawnFX.h"

ENGINE_REGISTER_COMPONENT(BuyZoneEffector);

void BuyZoneEffector::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_zoneToSpawn", _zoneToSpawn);
  v.Field("_objectsToShow", _objectsToShow);
  v.Field("_objectsToHide", _objectsToHide);
  v.Field("_zoneSpawnFX", _zoneSpawnFX);
}

void BuyZoneEffector::ActivateEffector(bool isLoad, int areaNumber) {
  SpawnNextZone(isLoad, areaNumber);
  ShowAndHideObjects();
}

engine::GameObject* BuyZoneEffector::CameraTarget() const {
  return _objectsToShow.empty() ? nullptr : _objectsToShow.front().get();
}

void BuyZoneEffector::SpawnNextZone(bool isLoad, int areaNumber) {
  if (!_zoneToSpawn) return;
  engine::Transform* self = transform();
  if (!isLoad && _zoneSpawnFX) {
    if (ZoneSpawnFX* fx = engine::Instantiate(_zoneSpawnFX, self->position(), self->rotation()))
      fx->PlaySpawnFX();
  }
  // The zone becomes a sibling of this object, not a child, so hiding or destroying the effector
  // leaves it alone.
  ZoneREF* zone = engine::Instantiate(_zoneToSpawn, self->position(), self->rotation(), self->parent());
  // Set before Init, so the zone already knows its area when it initialises.
  zone->_areaNumber = areaNumber;
  zone->Init(isLoad);
}

void BuyZoneEffector::ShowAndHideObjects() {
  for (const auto& o : _objectsToShow)
    if (engine::GameObject* go = o.get()) go->SetActive(true);
  // Hiding comes last, so an object in both lists ends up hidden.
  for (const auto& o : _objectsToHide)
    if (engine::GameObject* go = o.get()) go->SetActive(false);
}
