#pragma once

#include "game/shop/ItemMotion.h"

// Pulled towards the target a fixed share of the way every frame.
class MagnetMotion : public ItemMotion {
 public:
  MagnetMotion(Item* item, engine::Transform* target, std::function<void()> onComplete)
      : ItemMotion(item, target, 0, std::move(onComplete)) {}
  void Step(float dt) override;
  void Complete() override;
};
