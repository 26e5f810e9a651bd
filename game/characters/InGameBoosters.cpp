/*
 * Keeps floor boosters coming and tracks those lying about. Init must come first, to claim the
 * instance and listen to the areas; StartBoosters then launches an endless cycle that calls
 * SpawnFloorBooster once per open area. Each booster reports back through Picked, passed on to the
 * offers, and Removed, which takes it off the list that limits each kind.
 */
#include "game/characters/InGameBoosters.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Instantiate.h"

ENGINE_REGISTER_COMPONENT(InGameBoosters);

engine::Ref<InGameBoosters> InGameBoosters::Instance;
static engine::StaticReset reset([] { InGameBoosters::Instance.Reset(); });

void InGameBoosters::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_minTimeDelay", _minTimeDelay, {0.0f, 3600.0f});
  v.Field("_maxTimeDelay", _maxTimeDelay, {0.0f, 3600.0f});
  v.Field("_timeToShowBooster", _timeToShowBooster, {0.0f, 3600.0f});
  v.Field("_inGameBoostersPref", _inGameBoostersPref);
  v.Field("_newAreas", _newAreas);
  v.Field("_boosterPlaces", _boosterPlaces);
  v.Field("_boosters", _boosters);
}

void InGameBoosters::Init() {
  // A second instance destroys itself before it subscribes; listening_ stays false, so its
  // OnDestroy has nothing to undo.
  if (Instance && Instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  Instance.Reset(this);
  IOpenedAreas::Instance.Reset(this);
  for (const auto& area : _newAreas)
    if (NewArea* a = area.get()) a->AddAreaOpenedListener({this, &InGameBoosters::OnAreaOpened});
  listening_ = true;
}

void InGameBoosters::OnDestroy() {
  if (!listening_) return;
  for (const auto& area : _newAreas)
    if (NewArea* a = area.get()) a->RemoveAreaOpenedListener({this, &InGameBoosters::OnAreaOpened});
}

void InGameBoosters::OnAreaOpened(int areaNumber) {
  lastOpenedArea = areaNumber;
}

// Takes the higher of the last number announced and the areas active in the scene: with 1 recorded
// and area 3 active the answer is 3.
int InGameBoosters::LastOpenedArea() const {
  int last = lastOpenedArea;
  for (const auto& area : _newAreas)
    if (NewArea* a = area.get(); a && a->gameObject()->activeInHierarchy())
      last = std::max(last, a->AreaNumber());
  return last;
}

void InGameBoosters::StartBoosters() {
  if (started_) return;
  started_ = true;
  StartCoroutine(SpawnCycle());
  if (Boosters* offers = _boosters.get()) offers->StartOfferCycles();
}

engine::Routine InGameBoosters::SpawnCycle() {
  while (true) {
    // A new wait is drawn for every pass.
    co_await engine::WaitForSeconds{engine::Random::Range(_minTimeDelay, _maxTimeDelay)};
    for (int i = 0, n = LastOpenedArea(); i < n; ++i) SpawnFloorBooster(_inGameBoostersPref);
  }
}

int InGameBoosters::CountOnFloor(BoosterType kind) const {
  int n = 0;
  for (const auto& b : spawnedBoosters) n += b && b->_boosterType == kind;
  return n;
}

// The candidates come by value because kinds are struck off during the try; the next try starts
// from the full set again.
void InGameBoosters::SpawnFloorBooster(std::vector<engine::Ref<InGameBooster>> candidates) {
  std::erase_if(candidates, [](const engine::Ref<InGameBooster>& t) { return !t; });
  Boosters* offers = _boosters.get();
  while (!candidates.empty()) {
    InGameBooster* chosen = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))].get();
    BoosterType kind = chosen->_boosterType;
    // A kind that is at its limit or already running is struck out whole and another is drawn.
    // Every round removes at least the chosen entry, so the loop ends.
    if (CountOnFloor(kind) >= kMaxOfAKind || (offers && offers->IsActive(kind))) {
      std::erase_if(candidates,
                    [kind](const engine::Ref<InGameBooster>& t) { return t->_boosterType == kind; });
      continue;
    }
    int opened = LastOpenedArea();
    std::vector<InGameBoosterPlace*> free;
    for (const auto& spot : _boosterPlaces)
      if (InGameBoosterPlace* p = spot.get(); p && p->_areaNumber <= opened && !p->isOccupied)
        free.push_back(p);
    // Spots don't depend on the kind, so with none free another draw would not help.
    if (free.empty()) return;
    InGameBoosterPlace* spot = free[engine::Random::Range(0, static_cast<int>(free.size()))];
    InGameBooster* booster = engine::Instantiate(chosen, spot->transform());
    if (!booster) return;
    spawnedBoosters.emplace_back(booster);
    // The spot is marked and the listeners attached before Init starts the lifetime, so the
    // booster's end finds both in place.
    spot->isOccupied = true;
    booster->Picked.Add(this, &InGameBoosters::OnBoosterPicked);
    booster->Removed.Add(this, &InGameBoosters::OnBoosterRemoved);
    booster->Init(_timeToShowBooster, spot);
    return;
  }
}

void InGameBoosters::OnBoosterPicked(InGameBooster* floorBooster) {
  if (Boosters* offers = _boosters.get()) offers->OnFloorBoosterPicked(floorBooster, LastOpenedArea());
}

void InGameBoosters::OnBoosterRemoved(InGameBooster* floorBooster) {
  // Also sweeps out entries whose booster is already gone.
  std::erase_if(spawnedBoosters, [floorBooster](const engine::Ref<InGameBooster>& b) {
    return !b || b.get() == floorBooster;
  });
}
