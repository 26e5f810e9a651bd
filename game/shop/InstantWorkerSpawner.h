#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/shop/ZoneREF.h"

class IStaffPlace;

// The zone a worker hire spawns: brings a worker (cashier or packer) who walks to the nearest
// place that needs staff and mans it from then on. Done at once; it removes itself 3 s after
// its worker has arrived.
class InstantWorkerSpawner : public ZoneREF {
 public:
  static constexpr float kArrivedDistance = 0.2f;
  static constexpr float kRemoveAfterSeconds = 3.0f;

  engine::Ref<engine::NavMeshAgent> _worker;
  engine::Ref<engine::Transform> _spawnPoint;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnInitialized(bool isLoad) override;

 private:
  engine::Routine WalkToStaffPlace(engine::Ref<engine::Transform> staffPoint,
                                   engine::Ref<engine::NavMeshAgent> worker);
};
