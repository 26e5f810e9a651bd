#include "game/shop/CurveMotion.h"

#include "engine/core/Mathf.h"

void CurveMotion::Aim(const engine::Transform* to, std::uint64_t version) {
  engine::Quaternion rotation;
  WorldPose(to, goal_, rotation, scale_);
  targetVersion_ = version;
  if (!(rotation == goalRotation_)) {
    // Euler angles cost a few inverse trigonometric calls: only when the target turned.
    goalRotation_ = rotation;
    turn_ = rotation.eulerAngles() - startEuler_;
    turns_ = !(turn_ == engine::Vector3::zero());
    yawOnly_ = startEuler_.x == 0 && startEuler_.z == 0 && turn_.x == 0 && turn_.z == 0;
    back_ = engine::Quaternion::Inverse(rotation);
    localStartRotation_ = back_ * engine::Quaternion::Euler(startEuler_);
  }
  localStart_ = back_ * (startPosition_ - goal_);
}

engine::Quaternion CurveMotion::TurnedLocalRotation(float a) const {
  return back_ * engine::Quaternion::Euler(startEuler_ + turn_ * a);
}

inline engine::Quaternion CurveMotion::LocalRotation(float a) const {
  if (!turns_) return localStartRotation_;
  if (!yawOnly_) return TurnedLocalRotation(a);
  // A turn about the vertical alone, the usual case: back_ times {0, sin, 0, cos} written out.
  float s, c;
  engine::Mathf::SinCos((startEuler_.y + turn_.y * a) * (engine::Mathf::Deg2Rad * 0.5f), s, c);
  const engine::Quaternion& b = back_;
  return {b.x * c - b.z * s, b.w * s + b.y * c, b.z * c + b.x * s, b.w * c - b.y * s};
}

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
  const std::uint64_t version = to->worldVersion();
  if (version != targetVersion_) Aim(to, version);
  if (t->parent() == to && scale_ != 0) {
    // The usual flight: the item already hangs under its slot, so its local pose follows from
    // the slot's pose without walking the parents.
    t->SetLocalPositionAndRotation(localStart_ * ((1 - a) / scale_), LocalRotation(a));
    return;
  }
  SetWorldPose(t, startPosition_ + (goal_ - startPosition_) * a,
               engine::Quaternion::Euler(startEuler_ + turn_ * a));
}

void CurveMotion::Complete() {
  ItemMotion::Complete();
  SnapToTarget();
}
