/*
 * Keeps base values apart from the live ones: the live speed sits in the controller and the live
 * limit in the stack, while baseSpeed_ and capacity_ hold what to go back to. The setters store
 * the base at once but leave the live value alone during a boost of that kind. Tick has to keep
 * running, as the timers' end callbacks restore the base.
 */
#include "game/characters/PlayerMotor.h"

#include "game/shop/ItemStack.h"

PlayerMotor::PlayerMotor(engine::ThirdPersonController* controller, std::shared_ptr<ItemStack> itemStack,
                         float speed, int capacity)
    : controller_(controller), itemStack_(std::move(itemStack)), baseSpeed_(speed), capacity_(capacity) {
  SetControllerSpeed(speed);
}

void PlayerMotor::Tick(float deltaSeconds) {
  boosterTimers_.Tick(deltaSeconds);
}

void PlayerMotor::ApplySpeedBooster(float multiplier, float seconds) {
  boosterTimers_.Remove(BoosterType::SpeedBooster);
  // Starts from the live speed: a base of 4 with multiplier 1.5 gives 6, and a refresh gives 9.
  SetControllerSpeed(currentSpeed() * multiplier);
  boosterTimers_.Add(BoosterType::SpeedBooster, seconds, [this](BoosterType k) { EndSpeedBooster(k); });
}

void PlayerMotor::ApplyStackBooster(float seconds) {
  boosterTimers_.Remove(BoosterType::StackBooster);
  if (itemStack_) itemStack_->SetStackLimit(kBoostedStackCapacity);
  boosterTimers_.Add(BoosterType::StackBooster, seconds, [this](BoosterType k) { EndStackBooster(k); });
}

void PlayerMotor::SetMoveSpeed(float speed) {
  baseSpeed_ = speed;
  // With a base of 4 boosted to 6, setting 5 leaves 6 in force until EndSpeedBooster applies the
  // 5.
  if (!boosterTimers_.Has(BoosterType::SpeedBooster)) SetControllerSpeed(speed);
}

void PlayerMotor::SetStackCapacity(int capacity) {
  capacity_ = capacity;
  if (!boosterTimers_.Has(BoosterType::StackBooster) && itemStack_) itemStack_->SetStackLimit(capacity);
}

void PlayerMotor::EndSpeedBooster(BoosterType) {
  // Uses the stored base instead of dividing by the multiplier, so refreshes and upgrades made
  // meanwhile need no undoing.
  SetControllerSpeed(baseSpeed_);
}

void PlayerMotor::EndStackBooster(BoosterType) {
  if (itemStack_) itemStack_->SetStackLimit(capacity_);
}

float PlayerMotor::currentSpeed() const {
  engine::ThirdPersonController* c = controller_.get();
  return c ? c->moveSpeed : 0.0f;
}

void PlayerMotor::SetControllerSpeed(float speed) {
  if (engine::ThirdPersonController* c = controller_.get()) c->moveSpeed = speed;
}
