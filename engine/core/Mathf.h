#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Scalar helpers with the semantics the game code expects (clamped lerps, degrees).
struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Epsilon = 1e-6f;

  static float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
  static int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
  }
  static bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
  }
  static float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
  }
  // Shortest signed difference between two angles in degrees.
  static float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
  }
  // Sine and cosine of one angle in radians, within a unit in the last place of std::sin and
  // std::cos and several times cheaper: flights turn every item in the air every frame. The
  // angle is reduced to a quarter turn in double precision, where short series are exact
  // enough; very large angles (and NaN) go to the library.
  static void SinCos(float radians, float& s, float& c) {
    const double x = radians;
    if (!(std::fabs(x) < 8192.0)) {
      s = std::sin(radians);
      c = std::cos(radians);
      return;
    }
    constexpr double kTwoOverPi = 0.636619772367581343076;
    // Pi / 2 in two parts; the first has few enough bits that q * kHalfPiHi is exact.
    constexpr double kHalfPiHi = 0x1.921fb544p+0;
    constexpr double kHalfPiLo = 0x1.0b4611a626331p-34;
    // Adding and taking away 1.5 * 2^52 rounds to the nearest whole number.
    constexpr double kRound = 6755399441055744.0;
    const double q = (x * kTwoOverPi + kRound) - kRound;
    const int quadrant = static_cast<int>(q) & 3;
    const double r = (x - q * kHalfPiHi) - q * kHalfPiLo;
    // The series in powers of r^2, summed in pairs so that fewer steps wait on each other.
    const double r2 = r * r;
    const double r4 = r2 * r2;
    const double r8 = r4 * r4;
    const double sinSeries =
        (-1.0 / 6 + r2 * (1.0 / 120)) + r4 * (-1.0 / 5040 + r2 * (1.0 / 362880)) + r8 * (-1.0 / 39916800);
    const double cosSeries = (-0.5 + r2 * (1.0 / 24)) + r4 * (-1.0 / 720 + r2 * (1.0 / 40320)) +
                             r8 * (-1.0 / 3628800 + r2 * (1.0 / 479001600));
    const double sr = r + r * r2 * sinSeries;
    const double cr = 1.0 + r2 * cosSeries;
    const double sa = (quadrant & 1) ? cr : sr;
    const double ca = (quadrant & 1) ? sr : cr;
    s = static_cast<float>((quadrant & 2) ? -sa : sa);
    c = static_cast<float>(((quadrant + 1) & 2) ? -ca : ca);
  }
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
};

}  // namespace engine
