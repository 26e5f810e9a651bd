#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ZoneREF;
class ZoneSpawnFX;

// What a purchase unlocks: one zone made where the effector stands, and scene objects shown
// and hidden. It stands outside the buy zone, which removes itself when bought.
class BuyZoneEffector : public engine::Behaviour {
 public:
  // A template; none when the purchase only shows and hides objects.
  engine::Ref<ZoneREF> _zoneToSpawn;
  // The first one is what the camera shows after the purchase.
  std::vector<engine::Ref<engine::GameObject>> _objectsToShow;
  std::vector<engine::Ref<engine::GameObject>> _objectsToHide;
  engine::Ref<ZoneSpawnFX> _zoneSpawnFX;

  void Fields(engine::FieldVisitor& v) override;

  // Spawns and initialises the next zone, then shows and hides the objects. While saved
  // purchases are replayed (isLoad) no effect is played.
  void ActivateEffector(bool isLoad, int areaNumber);
  engine::GameObject* CameraTarget() const;
  ZoneREF* ZoneToSpawn() const { return _zoneToSpawn.get(); }

 private:
  void SpawnNextZone(bool isLoad, int areaNumber);
  void ShowAndHideObjects();
};
