#pragma once

#include "game/shop/ItemMotion.h"

// A hop over a quadratic arc above the target, timed by game time rather than the asked
// duration, shrinking a little every frame (a toy dropping into a gift box).
class ArcMotion : public ItemMotion {
 public:
  ArcMotion(Item* item, engine::Transform* target, std::function<void()> onComplete);
  void Step(float dt) override;

 private:
  float startTime_;
  engine::Vector3 arcStart_;
  float arcTime_ = 0.5f;
  float arcSpeed_ = 20;
  float arcSpeedScale_ = 0.25f;
  float arcSpeedFactor_ = 1;
  engine::Vector3 arcLift_;
};
