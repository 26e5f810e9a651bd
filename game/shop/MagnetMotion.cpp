/*
 * Each step covers a share of the remaining gap, so the item slows as it nears the target.
 */
#include "game/shop/MagnetMotion.h"

#include "engine/core/Mathf.h"

void MagnetMotion::Step(float dt) {
  engine::Transform* t = itemTransform_.get();
  engine::Transform* to = target_.get();
  if (!t || !to) {
    done_ = true;
    return;
  }
  const engine::Vector3 goal = to->position();
  // At dt 0.02 the share is 0.4; from 0.05 up it is clamped to 1 and the item lands at once.
  const engine::Vector3 now = engine::Vector3::Lerp(t->position(), goal, engine::Mathf::Clamp01(dt * 20));
  t->SetPosition(now);
  done_ = Arrived(now, goal);
}

void MagnetMotion::Complete() {
  ItemMotion::Complete();
  SnapToTarget();
}
