#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/shop/ZoneREF.h"

// The zone a carrier hire spawns: adds a carrier for its area at the spawn point, announces
// itself done and removes itself 3 s later.
class InstantBotSpawnerAfterBuy : public ZoneREF {
 public:
  static constexpr float kRemoveAfterSeconds = 3.0f;

  engine::Ref<engine::Transform> _spawnPoint;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnInitialized(bool isLoad) override;
};
