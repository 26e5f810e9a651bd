#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/shop/AssemblyWorker.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ToyREF.h"

// A production line's belt: toys of the chosen kind appear at the start in pieces, ride to the
// worker, are put together there while the belt stands, and go into the basket. A full basket
// holds the whole line until there is room.
class ConveyorProducting : public engine::Behaviour {
 public:
  // Speed of the belt texture's scroll, as the belt's look was tuned to.
  static constexpr float BeltScrollSpeed = 9.0f;

  void Fields(engine::FieldVisitor& v) override;

  // Produces `toyTemplate` from now on; starts the line the first time. The load uses it.
  void RunProduction(ToyREF* toyTemplate);
  // Makes this line the one the chooser's start button starts; `onStarted` runs after each start.
  void ArmConstructorStart(std::function<void()> onStarted);
  // The chooser's start action: the chosen toy becomes the one produced.
  void OnConstructorStart();
  bool IsAtAssemblyPoint(const ToyREF* toy) const;

  ToyREF* currentToy() const { return currentToy_.get(); }
  bool productionStarted() const { return productionStarted_; }
  bool lineRunning() const { return lineRunning_; }
  const std::vector<engine::Ref<ToyREF>>& toysOnBelt() const { return toysOnBelt_; }

  engine::Ref<engine::Transform> _invisibleToysLine;
  engine::Ref<engine::Transform> _spawnPoint;
  engine::Ref<engine::Transform> _assemblyPoint;
  engine::Ref<engine::MeshRenderer> _beltMeshRenderer;
  engine::Ref<StorageZone> _basketToPut;
  engine::Ref<AssemblyWorker> _assemblyWorker;
  float _assemblyDelay = 1.0f;
  float _productionDelay = 2.0f;
  float _lineSpeed = 1.0f;

 private:
  void StartLine();
  void SpawnToy();
  engine::Routine SpawnRoutine();
  engine::Routine LineRoutine();
  engine::Routine BeltScrollRoutine();
  engine::Routine AssemblyRoutine();

  std::vector<engine::Ref<ToyREF>> toysOnBelt_;
  bool lineRunning_ = true;
  engine::Ref<ToyREF> currentToy_;
  bool productionStarted_ = false;
  std::function<void()> onProductionStarted_;
};
