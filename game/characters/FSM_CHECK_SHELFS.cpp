/*
 * Once its area is set, searches the registry at intervals for shelves with room, announces a
 * random one through ShelfFound and then sets the animator flags that end the search.
 */
#include "game/characters/FSM_CHECK_SHELFS.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/characters/BotParameters.h"
#include "game/shop/ShelfMarker.h"
#include "game/shop/ZonesRegistry.h"

ENGINE_REGISTER_STATE_BEHAVIOUR(FSM_CHECK_SHELFS);

void FSM_CHECK_SHELFS::Init(int area) {
  _areaNumber = area;
  _inited = true;
}

void FSM_CHECK_SHELFS::OnStateUpdate(engine::Animator& animator) {
  if (!_inited) return;
  _currentTime += engine::Time::deltaTime;
  if (_currentTime < kCheckInterval) return;
  // Cleared before the search, so a search that finds nothing waits a full interval again.
  _currentTime = 0.0f;
  ZonesRegistry* registry = ZonesRegistry::Instance;
  if (!registry) return;
  std::vector<StorageZone*> open;
  for (StorageZone* shelf : registry->ShelvesInArea<ShelfMarker>(_areaNumber))
    if (!shelf->IsFull()) open.push_back(shelf);
  if (open.empty()) return;
  StorageZone* chosen =
      open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
  // Listeners learn the shelf before the flags change, so the target can be set before the
  // animator moves on.
  ShelfFound.Invoke(chosen);
  animator.SetBool(BotParameters::AnyAbleShelf, true);
  animator.SetBool(BotParameters::TargetReached, false);
}
