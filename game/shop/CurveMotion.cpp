#include "game/shop/CurveMotion.h"

#include "engine/core/Mathf.h"

void CurveMotion::Step(float dt) {
  engine::Transform* t = itemTransform_.get();
  engine::Transform* to = target_.get();
  if (elapsed_ >= duration_ || !t || !to) {
    done_ = true;
    return;
  }
  elapsed_ += dt;
  const float x = elapsed_ / duration_;
  const float a = engine::Mathf::Clamp01(curve_ ? curve_->Evaluate(x) : x);
  engine::Vector3 goal;
  engine::Quaternion goalRotation;
  WorldPose(to, goal, goalRotation);
  if (!(goalRotation == lastTargetRotation_)) {
    lastTargetRotation_ = goalRotation;
    lastTargetEuler_ = goalRotation.eulerAngles();
  }
  SetWorldPose(t, startPosition_ + (goal - startPosition_) * a,
               EulerToRotation(startEuler_ + (lastTargetEuler_ - startEuler_) * a));
}

void CurveMotion::Complete() {
  ItemMotion::Complete();
  SnapToTarget();
}
