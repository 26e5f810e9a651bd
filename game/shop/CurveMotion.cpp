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
  float scale = 0;
  WorldPose(to, goal, goalRotation, scale);
  if (!(goalRotation == lastTargetRotation_)) {
    lastTargetRotation_ = goalRotation;
    lastTargetEuler_ = goalRotation.eulerAngles();
  }
  const engine::Quaternion rotation = EulerToRotation(startEuler_ + (lastTargetEuler_ - startEuler_) * a);
  if (t->parent() == to && scale != 0) {
    // The usual flight: the item already hangs under its slot, whose pose was just worked
    // out, so its local pose follows without walking the parents again.
    const engine::Quaternion back = engine::Quaternion::Inverse(goalRotation);
    t->SetLocalPosition(back * (startPosition_ - goal) * ((1 - a) / scale));
    t->SetLocalRotation(back * rotation);
    return;
  }
  SetWorldPose(t, startPosition_ + (goal - startPosition_) * a, rotation);
}

void CurveMotion::Complete() {
  ItemMotion::Complete();
  SnapToTarget();
}
