#pragma once

#include <span>

#include "engine/core/FieldVisitor.h"

namespace engine {

// Shapes of a tween's progress over time. OutQuad is the default of every tween: quick off the
// mark and settling gently, which is what most of the shop's pops and slides want.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

// How a looping tween starts its next loop: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// Maps linear progress t in [0, 1] to eased progress; 0 maps to 0 and 1 to 1, the back and
// elastic shapes overshoot in between.
float Evaluate(Ease ease, float t);

template <>
struct EnumInfo<Ease> {
  static std::span<const EnumEntry> Entries();
};
template <>
struct EnumInfo<LoopType> {
  static std::span<const EnumEntry> Entries();
};

}  // namespace engine
