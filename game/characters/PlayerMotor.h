#pragma once

#include <memory>

#include "engine/character/ThirdPersonController.h"
#include "engine/core/Ref.h"
#include "game/characters/BoosterTimers.h"
#include "game/characters/BoosterType.h"

class ItemStack;

// The player's move speed and stack capacity. Upgrades set the base values; the speed and
// stack boosters override them for their time and put the base back when they end, so an
// upgrade bought during a boost is felt when the boost is over.
class PlayerMotor {
 public:
  // While a stack boost runs the player carries up to this many items, whatever its upgrades.
  static constexpr int kBoostedStackCapacity = 100;

  // Sets the controller's speed; the stack is expected to be built with the same capacity.
  PlayerMotor(engine::ThirdPersonController* controller, std::shared_ptr<ItemStack> itemStack, float speed,
              int capacity);

  void Tick(float deltaSeconds);

  // A refresh while a speed boost runs multiplies the boosted speed again (1.5 x 1.5 after one
  // refresh) until the new timer ends and the base speed returns.
  void ApplySpeedBooster(float multiplier, float seconds);
  void ApplyStackBooster(float seconds);
  void SetMoveSpeed(float speed);
  void SetStackCapacity(int capacity);
  void EndSpeedBooster(BoosterType kind);
  void EndStackBooster(BoosterType kind);

  float baseSpeed() const { return baseSpeed_; }
  int capacity() const { return capacity_; }
  // The speed the avatar walks at now (0 once the controller is gone).
  float currentSpeed() const;
  const BoosterTimers<BoosterType>& boosterTimers() const { return boosterTimers_; }

 private:
  void SetControllerSpeed(float speed);

  engine::Ref<engine::ThirdPersonController> controller_;
  std::shared_ptr<ItemStack> itemStack_;
  float baseSpeed_;
  int capacity_;
  BoosterTimers<BoosterType> boosterTimers_;
};
