/*
 * Moves an item along a curve rebuilt on each step from the target's current position, so a moving
 * target is still followed. The item chases a point on that curve and finishes on arrival, not
 * when the curve's half second is over.
 */
#include "game/shop/ArcMotion.h"

#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

ArcMotion::ArcMotion(Item* item, engine::Transform* target, std::function<void()> onComplete)
    : ItemMotion(item, target, 0.5f, std::move(onComplete)),
      startTime_(engine::Time::time),
      arcStart_(startPosition_),
      arcLift_(engine::Vector3::up() * 4) {}

void ArcMotion::Step(float dt) {
  engine::Transform* t = itemTransform_.get();
  engine::Transform* to = target_.get();
  if (!t || !to) {
    done_ = true;
    return;
  }
  using engine::Vector3;
  const float s = engine::Mathf::Clamp01((engine::Time::time - startTime_) / arcTime_);
  const Vector3 end = to->position();
  const Vector3 control = end + arcLift_;
  // Halfway (s = 0.5) this is a quarter start, half control and a quarter end: 2 units up when
  // both ends are level.
  const Vector3 point =
      Vector3::Lerp(Vector3::Lerp(arcStart_, control, s), Vector3::Lerp(control, end, s), s);
  const Vector3 here = t->position();
  // Slower from far away, faster close in; at the target itself the step is unbounded.
  const float distance = Vector3::Distance(here, end);
  const float scaled = distance * arcSpeedScale_ * arcSpeedFactor_;
  // At distance 4 and dt 0.02 the step is 0.02 * 20 / (4 * 0.25) = 0.4 units; at distance 1 it is
  // 1.6.
  const float step = scaled > 0 ? dt * arcSpeed_ / scaled : std::numeric_limits<float>::infinity();
  const Vector3 moved = Vector3::MoveTowards(here, point, step);
  t->SetPosition(moved);
  t->SetLocalScale(t->localScale() / 1.01f);
  done_ = Arrived(moved, end);
}
