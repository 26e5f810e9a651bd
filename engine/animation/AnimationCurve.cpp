/*
 * Keeps a curve's keys in time order and precomputes one cubic for each neighbouring pair, which
 * Evaluate then finds by binary search. Loading and SetKeys go through Sort, AddKey inserts in
 * place, and both paths end in Prepare. Evaluate relies on segments_[i] joining keys i and i + 1,
 * so keys_ must not change without a new Prepare.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_ASSET(AnimationCurve);

void Keyframe::Fields(FieldVisitor& v) {
  v.Field("time", time);
  v.Field("value", value);
  v.Field("inTangent", inTangent);
  v.Field("outTangent", outTangent);
}

void AnimationCurve::Fields(FieldVisitor& v) {
  Asset::Fields(v);
  v.Field("keys", keys_);
  Sort();
}

void AnimationCurve::Sort() {
  // Stable, so keys sharing a time keep their given order; the curve continues from the last of
  // them.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  Prepare();
}

void AnimationCurve::Prepare() {
  segments_.clear();
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    const Keyframe& a = keys_[i - 1];
    const Keyframe& b = keys_[i];
    const float dt = b.time - a.time;
    Segment g;
    // A zero span can't be divided by. Evaluate's search steps past equal times, so this entry
    // just keeps segment and key indexes aligned.
    if (dt <= 0.0f) {
      g.c0 = b.value;
    } else if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) {
      // inverseSpan stays 0, so s is 0 for the whole stretch and the left value holds until the
      // next key.
      g.c0 = a.value;
    } else {
      // The Hermite basis gathered by powers of s.
      const float m0 = dt * a.outTangent, m1 = dt * b.inTangent;
      g.inverseSpan = 1.0f / dt;
      g.c0 = a.value;
      g.c1 = m0;
      // Keys (0, 0) and (2, 10) with flat tangents give c2 = 30 and c3 = -20; at time 1, s is 0.5
      // and the result is 5.
      g.c2 = 3 * (b.value - a.value) - 2 * m0 - m1;
      g.c3 = 2 * (a.value - b.value) + m0 + m1;
    }
    segments_.push_back(g);
  }
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  Sort();
}

int AnimationCurve::AddKey(float time, float value, float inTangent, float outTangent) {
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  it = keys_.insert(it, {time, value, inTangent, outTangent});
  Prepare();
  return static_cast<int>(it - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
  const std::size_t n = keys_.size();
  if (n == 0) return 0.0f;
  const Keyframe* k = keys_.data();
  if (time <= k[0].time) return k[0].value;
  if (time >= k[n - 1].time) return k[n - 1].value;
  // The first key after the time; the two ends are ruled out already.
  const Keyframe* next =
      std::upper_bound(k + 1, k + n - 1, time, [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& a = *(next - 1);
  const Segment& g = segments_[static_cast<std::size_t>(next - 1 - k)];
  const float s = (time - a.time) * g.inverseSpan;
  return ((g.c3 * s + g.c2) * s + g.c1) * s + g.c0;
}

void AnimationCurve::MakeLinear(AnimationCurve& curve, float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  curve.SetKeys({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

void AnimationCurve::MakeEaseInOut(AnimationCurve& curve, float t0, float v0, float t1, float v1) {
  curve.SetKeys({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

}  // namespace engine
