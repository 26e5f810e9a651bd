#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/characters/AnimatorStates.h"
#include "game/characters/CarrierStats.h"
#include "game/shop/ItemStack.h"
#include "game/shop/StorageZone.h"

// A hired worker that keeps the shelves of one area stocked: it picks a shelf with room,
// fetches as many toys as fit (or as it can carry) from the nearest basket of the shelf's kind,
// and puts them on the shelf. Its machine checks, walks, takes and puts; this plans the
// targets and answers the states.
class CarrierBOT : public engine::Behaviour {
 public:
  static constexpr float kStartSpeed = 2.0f;
  static constexpr int kStartCapacity = 3;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

  void InitCarrier(int area);
  void OnShelfChosen(StorageZone* shelf);
  void OnItemTaken();
  void GoTo(engine::Transform* target);
  void OnItemPlaced(Item* item, engine::Transform* target);

  const std::shared_ptr<CarrierStats>& stats() const { return stats_; }
  ItemStack* stack() const { return stack_.get(); }
  int areaNumber() const { return areaNumber_; }
  int toysToTake() const { return toysToTake_; }
  StorageZone* targetShelf() const { return targetShelf_.get(); }

  engine::Ref<engine::Animator> _stateMachine;
  engine::Ref<engine::NavMeshAgent> _meshAgent;
  std::vector<engine::Ref<engine::Transform>> _places;
  engine::Ref<AnimatorStates> _animatorStates;

 private:
  std::shared_ptr<CarrierStats> stats_;
  std::shared_ptr<ItemStack> stack_;
  int areaNumber_ = 0;
  int toysToTake_ = 0;
  engine::Ref<StorageZone> targetShelf_;
  // Set when the chosen shelf has no basket of its kind: the shelf check marks the shelf as
  // taken right after telling us, so the carrier steps back to checking on its next update.
  bool giveUpShelf_ = false;
};
