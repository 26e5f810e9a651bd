#pragma once

#include <cstdint>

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
  // What follows from the target's world pose is worked out again only when that pose is:
  // most holders stand still while their items fly in.
  void Aim(const engine::Transform* to, std::uint64_t version);
  // The item's rotation seen from the target, at curve value a.
  engine::Quaternion LocalRotation(float a) const;
  engine::Quaternion TurnedLocalRotation(float a) const;

  engine::Ref<const engine::AnimationCurve> curve_;
  std::uint64_t targetVersion_ = 0;
  engine::Vector3 goal_;
  engine::Quaternion goalRotation_{0, 0, 0, 0};
  // The target's world scale when it is the same on all axes, else 0.
  float scale_ = 0;
  // The target's Euler angles less the start's.
  engine::Vector3 turn_;
  bool turns_ = false;
  bool yawOnly_ = false;
  // The target's rotation undone, the start seen from the target (unscaled), and the start's
  // rotation seen from the target.
  engine::Quaternion back_;
  engine::Vector3 localStart_;
  engine::Quaternion localStartRotation_;
};
