/*
 * Maps progress from 0 to 1 onto an eased value, and lists the names and numbers of the enums. The
 * curves are stateless formulas; the back and elastic ones leave the 0 to 1 range on the way.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {
// Sets how far the back curves overshoot: InBack at t = 0.5 gives about -0.088.
constexpr float kBack = 1.70158f;

// Four parabolas that meet at 1, each shifted to its own low point. The first reaches 1 at t = 1 /
// 2.75, and the second dips to 0.75 at t = 1.5 / 2.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  // Out-of-range progress is clamped, and the ends are exact: OutElastic's formula alone would
  // finish near 1.0005.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      float u = 1.0f - t;
      return 1.0f - 4.0f * u * u * u;
    }
    case Ease::InSine:
      return 1.0f - std::cos(t * Mathf::PI * 0.5f);
    case Ease::OutSine:
      return std::sin(t * Mathf::PI * 0.5f);
    case Ease::InOutSine:
      return 0.5f * (1.0f - std::cos(Mathf::PI * t));
    case Ease::InBack:
      return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1.0f;
      return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
    }
    case Ease::InOutBack: {
      constexpr float s = kBack * 1.525f;
      float u = t * 2.0f;
      if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
      // The second half reuses the curve with u running from -1 to 0.
      u -= 2.0f;
      return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::OutElastic: {
      constexpr float p = 0.3f;
      return std::pow(2.0f, -10.0f * t) * std::sin((t - p / 4.0f) * (2.0f * Mathf::PI) / p) + 1.0f;
    }
    case Ease::OutBounce:
      return OutBounce(t);
  }
  // Reached only by a value that matches no case, which is treated as linear.
  return t;
}

std::span<const EnumEntry> EnumInfo<Ease>::Entries() {
  // Static, so the returned span stays valid after the call.
  static const EnumEntry entries[] = {
      {"Linear", 0},   {"InQuad", 1},     {"OutQuad", 2},    {"InOutQuad", 3},   {"InCubic", 4},
      {"OutCubic", 5}, {"InOutCubic", 6}, {"InSine", 7},     {"OutSine", 8},     {"InOutSine", 9},
      {"InBack", 10},  {"OutBack", 11},   {"InOutBack", 12}, {"OutElastic", 13}, {"OutBounce", 14},
  };
  return entries;
}

std::span<const EnumEntry> EnumInfo<LoopType>::Entries() {
  static const EnumEntry entries[] = {{"Restart", 0}, {"Yoyo", 1}};
  return entries;
}

}  // namespace engine
