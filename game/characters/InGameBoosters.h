#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/characters/Boosters.h"
#include "game/characters/InGameBooster.h"
#include "game/characters/InGameBoosterPlace.h"
#include "game/shop/IOpenedAreas.h"
#include "game/shop/NewArea.h"

// Lays floor boosters on the spots of the opened areas at random intervals: one spawn try per
// open area each pass, at most three of a kind at once and none of a kind whose booster runs.
// Its start, which the tutorial's end calls, also starts the on-screen offer cycles.
class InGameBoosters : public engine::Behaviour, public IOpenedAreas {
 public:
  // A kind with this many on the floor gets no more.
  static constexpr int kMaxOfAKind = 3;

  static engine::Ref<InGameBoosters> Instance;

  void Fields(engine::FieldVisitor& v) override;
  void OnDestroy() override;

  // The user-interface root calls it while composing, right after the booster offers' Init.
  void Init();
  // Once per run; later calls change nothing.
  void StartBoosters();
  // The highest area open now. Areas opened in earlier runs are open again once the load has
  // replayed their purchases, so a restart does not fall back to the first area.
  int LastOpenedArea() const override;
  void SpawnFloorBooster(std::vector<engine::Ref<InGameBooster>> candidates);
  void OnAreaOpened(int areaNumber);
  bool started() const { return started_; }

  float _minTimeDelay = 20.0f;
  float _maxTimeDelay = 40.0f;
  float _timeToShowBooster = 30.0f;
  std::vector<engine::Ref<InGameBooster>> _inGameBoostersPref;
  std::vector<engine::Ref<NewArea>> _newAreas;
  std::vector<engine::Ref<InGameBoosterPlace>> _boosterPlaces;
  engine::Ref<Boosters> _boosters;

  int lastOpenedArea = 1;
  std::vector<engine::Ref<InGameBooster>> spawnedBoosters;

 private:
  engine::Routine SpawnCycle();
  void OnBoosterPicked(InGameBooster* floorBooster);
  void OnBoosterRemoved(InGameBooster* floorBooster);
  int CountOnFloor(BoosterType kind) const;

  bool started_ = false;
  bool listening_ = false;
};
