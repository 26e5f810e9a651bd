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
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  Sort();
}

int AnimationCurve::AddKey(float time, float value, float inTangent, float outTangent) {
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  it = keys_.insert(it, {time, value, inTangent, outTangent});
  return static_cast<int>(it - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void AnimationCurve::MakeLinear(AnimationCurve& curve, float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  curve.SetKeys({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

void AnimationCurve::MakeEaseInOut(AnimationCurve& curve, float t0, float v0, float t1, float v1) {
  curve.SetKeys({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

}  // namespace engine
