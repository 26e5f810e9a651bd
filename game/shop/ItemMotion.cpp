/*
 * Holds what flights have in common: the start pose taken at construction, the completion
 * callback, and helpers to test arrival, snap to the target and read or write world poses. Time is
 * not advanced here; that is left to Step in the derived classes.
 */
#include "game/shop/ItemMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

ItemMotion::ItemMotion(Item* item, engine::Transform* target, float duration,
                       std::function<void()> onComplete)
    : target_(target), item_(item), onComplete_(std::move(onComplete)), duration_(duration) {
  // Without an item the transform reference stays empty, and SnapToTarget then does nothing.
  if (item) {
    itemTransform_.Reset(item->transform());
    startPosition_ = item->transform()->position();
    startEuler_ = item->transform()->eulerAngles();
  }
}

void ItemMotion::Complete() {
  if (onComplete_) onComplete_();
}

bool ItemMotion::Arrived(engine::Vector3 a, engine::Vector3 b) {
  const double dx = double(a.x) - double(b.x);
  const double dy = double(a.y) - double(b.y);
  const double dz = double(a.z) - double(b.z);
  // Squares are compared, which saves the root: an offset of (0.03, 0.03, 0.02) gives 0.0022,
  // below 0.0025, and has arrived; (0.04, 0.04, 0) gives 0.0032 and has not.
  return dx * dx + dy * dy + dz * dz < 0.05 * 0.05;
}

void ItemMotion::SnapToTarget() {
  engine::Transform* t = itemTransform_.get();
  engine::Transform* to = target_.get();
  if (!t || !to) return;
  t->SetPositionAndRotation(to->position(), engine::Quaternion::Euler(to->eulerAngles()));
}

void ItemMotion::WorldPose(const engine::Transform* t, engine::Vector3& position,
                           engine::Quaternion& rotation) {
  position = t->position();
  rotation = t->rotation();
}

void ItemMotion::WorldPose(const engine::Transform* t, engine::Vector3& position,
                           engine::Quaternion& rotation, float& uniformScale) {
  WorldPose(t, position, rotation);
  const engine::Vector3 s = t->lossyScale();
  // The comparison is exact, so the slightest difference between axes yields 0.
  uniformScale = s.x == s.y && s.y == s.z ? s.x : 0.0f;
}

void ItemMotion::SetWorldPose(engine::Transform* t, engine::Vector3 position, engine::Quaternion rotation) {
  constexpr int kDepth = 32;
  const engine::Transform* chain[kDepth];
  int n = 0;
  for (const engine::Transform* p = t->parent(); p; p = p->parent()) {
    // A 33rd ancestor does not fit in the array, so the engine's own world setter takes over.
    if (n == kDepth) {
      t->SetPositionAndRotation(position, rotation);
      return;
    }
    chain[n++] = p;
  }
  // Most holders are unscaled: no division then.
  auto inverse = [](float v) { return v == 1.0f ? 1.0f : v == 0.0f ? 0.0f : 1.0f / v; };
  // Goes from the root down to the direct parent, undoing position, rotation and scale at each
  // level. Under one unrotated parent at x = 10 with scale 2, a world x of 14 becomes (14 - 10) /
  // 2 = 2.
  for (int i = n - 1; i >= 0; --i) {
    const engine::Transform* p = chain[i];
    const engine::Quaternion back = engine::Quaternion::Inverse(p->localRotation());
    const engine::Vector3 s = p->localScale();
    position = engine::Vector3::Scale({inverse(s.x), inverse(s.y), inverse(s.z)},
                                      back * (position - p->localPosition()));
    rotation = back * rotation;
  }
  t->SetLocalPositionAndRotation(position, rotation);
}
