#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

// One key of a curve: its value at a time, and the slopes going in and out of it.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  void Fields(FieldVisitor& v);
};

// A curve of keys joined by cubic Hermite segments, as designers draw motion profiles. Keys
// are kept in time order. Before the first key it reads the first value and after the last
// key the last value; an infinite tangent makes a step that holds the left value.
class AnimationCurve : public Asset {
 public:
  void Fields(FieldVisitor& v) override;

  float Evaluate(float time) const;
  // Inserts in time order; returns the key's index.
  int AddKey(float time, float value, float inTangent = 0.0f, float outTangent = 0.0f);
  const std::vector<Keyframe>& keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(keys_.size()); }

  // A straight line from (t0, v0) to (t1, v1).
  static void MakeLinear(AnimationCurve& curve, float t0, float v0, float t1, float v1);
  // Flat at both ends, smooth in between.
  static void MakeEaseInOut(AnimationCurve& curve, float t0, float v0, float t1, float v1);

 private:
  // Each stretch between two keys as a cubic in the share of the way through it, kept with the
  // keys: evaluating is then a search and three multiply-adds (every flight reads its curve
  // every frame).
  struct Segment {
    float inverseSpan = 0.0f;
    float c0 = 0.0f, c1 = 0.0f, c2 = 0.0f, c3 = 0.0f;
  };
  void Sort();
  void Prepare();
  std::vector<Keyframe> keys_;
  std::vector<Segment> segments_;
};

}  // namespace engine
