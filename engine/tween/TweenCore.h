#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine::tween_detail {

// The state of one tween or sequence. Handles (engine::Tween) share it with the tween system,
// so a handle kept by game code stays safe to use after the tween has died.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Settings.
  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool autoKill = true;
  std::function<void()> onComplete;

  // State.
  bool killed = false;
  bool playing = true;
  bool started = false;
  bool complete = false;
  bool nested = false;  // owned by a sequence, which drives it
  float delayElapsed = 0.0f;
  double position = 0.0;  // along the whole timeline, [0, FullDuration()]

  void SetTarget(const Object* target);
  bool hasTarget() const { return static_cast<bool>(targetLife_); }
  std::int64_t targetId() const { return targetId_; }
  bool TargetDead() const { return targetLife_ && !targetLife_->alive; }

  bool Endless() const { return loops < 0; }
  // Duration of all loops; infinite for endless loops.
  double FullDuration() const {
    return Endless() ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
  }

  // Advances by dt seconds of its clock (the delay first).
  void Update(float dt);
  // Shows the tween at a position of its timeline; starts it first if needed.
  virtual void Goto(double pos);
  // Jumps to the end, runs the completion callback and (with complete) stays dead.
  void Finish();
  void Kill(bool complete);
  void Restart();
  // Kills this tween, and tweens inside it, that animate the object with this id.
  virtual int KillTweensOf(std::int64_t id, bool complete);
  virtual bool AnimatesTarget(std::int64_t id) const { return hasTarget() && targetId_ == id && !killed; }

  // Reads the start value; runs once, when the tween first moves.
  virtual void Startup() {}
  // Writes the value for eased progress e (0 start, 1 end).
  virtual void Apply(float e) { (void)e; }
  // Puts the tween back at its start before a restart.
  virtual void Rewind() {}
  // Marks it complete and runs the callback (dead first when it kills itself on completion).
  void Complete();

 private:
  std::int64_t targetId_ = 0;
  std::shared_ptr<ObjectLife> targetLife_;
};

// A value driven from its current reading to an end value through a getter and a setter.
template <class T>
class ValueCore : public TweenCore {
 public:
  std::function<T()> getter;
  std::function<void(T)> setter;
  std::function<T(const T&, const T&, float)> lerp;
  T start{};
  T end{};

  void Startup() override { start = getter(); }
  void Apply(float e) override { setter(lerp(start, end, e)); }
};

// A shake that leaves the value where it started: it swings out to `punch`, back past the
// start by `elasticity` of that, and so on with falling amplitude, `vibrato` swings a second.
template <class T>
class PunchCore : public TweenCore {
 public:
  std::function<T()> getter;
  std::function<void(T)> setter;
  T punch{};
  int vibrato = 10;
  float elasticity = 1.0f;
  T start{};

  // Offset factor of the punch at linear progress t.
  static float Wave(float t, float duration, int vibrato, float elasticity);

  void Startup() override { start = getter(); }
  void Apply(float e) override { setter(start + punch * Wave(e, duration, vibrato, elasticity)); }
};

template <class T>
float PunchCore<T>::Wave(float t, float duration, int vibrato, float elasticity) {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  int segments = static_cast<int>(static_cast<float>(vibrato) * duration);
  if (segments < 2) segments = 2;
  float s = t * static_cast<float>(segments);
  int i = static_cast<int>(s);
  float f = s - static_cast<float>(i);
  // Peak k (1..segments-1) alternates side and shrinks to nothing at the end.
  auto peak = [&](int k) -> float {
    if (k <= 0 || k >= segments) return 0.0f;
    float amp = 1.0f - static_cast<float>(k - 1) / static_cast<float>(segments - 1);
    return (k % 2 == 1) ? amp : -amp * elasticity;
  };
  float a = peak(i), b = peak(i + 1);
  // A smooth swing between neighbouring peaks.
  float w = 0.5f - 0.5f * std::cos(f * 3.14159265358979f);
  return a + (b - a) * w;
}

// Steps of a sequence: tweens and callbacks placed on its timeline.
class SequenceCore : public TweenCore {
 public:
  struct Item {
    double at = 0.0;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
    bool fired = false;
  };
  std::vector<Item> items;
  double lastAppendAt = 0.0;

  SequenceCore() { ease = Ease::Linear; }
  void Add(double at, std::shared_ptr<TweenCore> tween);
  void AddCallback(double at, std::function<void()> callback);
  void Goto(double pos) override;
  int KillTweensOf(std::int64_t id, bool complete) override;
  bool AnimatesTarget(std::int64_t id) const override;
  void Rewind() override;

 private:
  void Render(double local);
  long long loopShown_ = 0;
  double lastRendered_ = 0.0;
};

}  // namespace engine::tween_detail
