/*
 * A small value type of two floats whose operators return new vectors; the compound assignments
 * are built on the plain operators, and lengths all go through sqrMagnitude. Comparing squared
 * lengths therefore avoids the square root. Equality is exact per component, with no tolerance.
 */
#pragma once

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector2 normalized() const {
    float m = magnitude();
    // At lengths of 1e-5 or less the result is the zero vector, not a unit one, so callers that
    // need a direction must allow for it.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vector2&) const = default;

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float m = v.magnitude();
    // (3, 4) with maxLength 2 has m = 5 and is scaled by 0.4 to (1.2, 1.6).
    return m > maxLength && m > 0.0f ? v * (maxLength / m) : v;
  }
  // Signed angle in degrees from a to b, counter-clockwise positive.
  static float SignedAngle(Vector2 a, Vector2 b) {
    // Both arguments of atan2 carry the product of the two lengths, which cancels, so neither
    // input needs normalizing. From (1, 0) to (0, 1) this is atan2(1, 0), or 90; swapped, it is
    // -90.
    return std::atan2(a.x * b.y - a.y * b.x, Dot(a, b)) * Mathf::Rad2Deg;
  }
};

inline constexpr Vector2 operator*(float s, Vector2 v) {
  return v * s;
}

}  // namespace engine
