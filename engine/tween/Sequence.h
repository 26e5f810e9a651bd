#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline and played as one tween: Append puts a step
// after everything so far, Join starts a step with the previous append, AppendInterval leaves
// a gap. Steps read their start values when the sequence reaches them. A sequence runs on
// linear time (its steps keep their own eases) and has no target unless SetTarget gives one;
// it must be built before its first frame. A sequence of zero length runs all its steps, in
// order, on its first frame.
class Sequence : public Tween {
 public:
  static Sequence Create();

  Sequence& Append(const Tween& step);
  Sequence& Join(const Tween& step);
  Sequence& Insert(float at, const Tween& step);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& AppendInterval(float seconds);

 private:
  using Tween::Tween;
  tween_detail::SequenceCore* seq() const { return static_cast<tween_detail::SequenceCore*>(core_.get()); }
};

}  // namespace engine
