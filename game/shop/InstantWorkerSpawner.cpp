/*
 * Picks the nearest registered zone that can be staffed, creates the worker and sends it there.
 * OnInitialized does the search and the setup in one go, then leaves the walk to a coroutine that
 * watches for the arrival. Both the failed and the successful hire raise completion and end by
 * scheduling this object's removal.
 */
#include "game/shop/InstantWorkerSpawner.h"

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tween.h"
#include "game/shop/IStaffPlace.h"
#include "game/shop/ZonesRegistry.h"

ENGINE_REGISTER_COMPONENT(InstantWorkerSpawner);

namespace {
IStaffPlace* StaffPlaceOf(ZoneREF* zone) {
  // The interface is looked up on the game object, so a component other than the zone itself may
  // provide it.
  return zone ? zone->gameObject()->GetComponent<IStaffPlace>() : nullptr;
}
}  // namespace

void InstantWorkerSpawner::Fields(engine::FieldVisitor& v) {
  ZoneREF::Fields(v);
  v.Field("_worker", _worker);
  v.Field("_spawnPoint", _spawnPoint);
}

void InstantWorkerSpawner::OnInitialized(bool /*isLoad*/) {
  ZonesRegistry* registry = ZonesRegistry::Instance;
  ZoneREF* nearest =
      registry ? registry->Nearest(transform(), [](ZoneREF* z) { return StaffPlaceOf(z) != nullptr; })
               : nullptr;
  IStaffPlace* place = StaffPlaceOf(nearest);
  if (!place || !place->GetStaffPoint() || !_worker || !_spawnPoint) {
    // Bought before any place to man exists (or the template is incomplete): the hire is spent
    // and nobody comes, rather than a worker with nowhere to go.
    engine::Log::Warning("InstantWorkerSpawner \"" + gameObject()->name() +
                         "\": no place to staff, no worker sent");
    RaiseCompleted();
    engine::Object::Destroy(gameObject(), kRemoveAfterSeconds);
    return;
  }
  engine::NavMeshAgent* worker = engine::Instantiate(_worker, _spawnPoint.get());
  // Detached with its world pose kept, so the worker does not share the fate of the spawn point's
  // hierarchy when this zone is removed.
  worker->transform()->SetParent(nullptr, true);
  engine::Transform* staffPoint = place->GetStaffPoint();
  worker->SetDestination(staffPoint->position());
  // The place counts as staffed from now on, while the worker is still walking.
  place->SetAttended();
  StartCoroutine(WalkToStaffPlace(staffPoint, worker));
}

engine::Routine InstantWorkerSpawner::WalkToStaffPlace(engine::Ref<engine::Transform> staffPoint,
                                                       engine::Ref<engine::NavMeshAgent> worker) {
  // Raised before the first wait, so completion does not depend on how long the walk takes.
  RaiseCompleted();
  // Both references are tested each frame; if either object disappears, the loop ends and the
  // removal below still happens.
  while (staffPoint && worker &&
         engine::Vector3::Distance(staffPoint->position(), worker->transform()->position()) >
             kArrivedDistance)
    co_await engine::NextFrame{};
  if (staffPoint && worker)
    engine::Tween::Rotate(worker->transform(), staffPoint->localEulerAngles(), 0.5f,
                          engine::RotateMode::Fast);
  engine::Object::Destroy(gameObject(), kRemoveAfterSeconds);
}
