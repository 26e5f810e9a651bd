/*
 * Passes a carrier's speed on to its agent and its capacity to its stack, keeping no copy of
 * either and skipping a missing target.
 */
#include "game/characters/CarrierStats.h"

CarrierStats::CarrierStats(std::shared_ptr<ItemStack> stack, engine::NavMeshAgent* agent, float speed,
                           int capacity)
    : stack_(std::move(stack)), agent_(agent) {
  SetStackCapacity(capacity);
  SetMoveSpeed(speed);
}

void CarrierStats::SetMoveSpeed(float speed) {
  if (engine::NavMeshAgent* a = agent_.get()) a->speed = speed;
}

void CarrierStats::SetStackCapacity(int capacity) {
  if (stack_) stack_->SetStackLimit(capacity);
}
