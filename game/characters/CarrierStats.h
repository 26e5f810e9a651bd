#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/shop/ItemStack.h"

// A carrier's speed and carrying capacity, which its upgrade rows set. Unlike the player's
// motor a carrier has no boosters, so nothing keeps a base value apart.
class CarrierStats {
 public:
  CarrierStats(std::shared_ptr<ItemStack> stack, engine::NavMeshAgent* agent, float speed, int capacity);

  void SetMoveSpeed(float speed);
  void SetStackCapacity(int capacity);

  ItemStack* stack() const { return stack_.get(); }
  engine::NavMeshAgent* agent() const { return agent_.get(); }

 private:
  std::shared_ptr<ItemStack> stack_;
  engine::Ref<engine::NavMeshAgent> agent_;
};
