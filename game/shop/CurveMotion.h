#pragma once

#include "engine/animation/AnimationCurve.h"
#include "game/shop/ItemMotion.h"

// Moves and turns the item from where it started to the target along a designer's curve over
// the flight's duration; the flight is done the frame after the curve has reached its end.
class CurveMotion : public ItemMotion {
 public:
  CurveMotion(Item* item, engine::Transform* target, float duration, const engine::AnimationCurve* curve,
              std::function<void()> onComplete)
      : ItemMotion(item, target, duration, std::move(onComplete)), curve_(curve) {}
  void Step(float dt) override;
  void Complete() override;

 private:
  engine::Ref<const engine::AnimationCurve> curve_;
  // The target's Euler angles cost a few inverse trigonometric calls: kept while the target
  // keeps its rotation.
  engine::Quaternion lastTargetRotation_{0, 0, 0, 0};
  engine::Vector3 lastTargetEuler_;
};
