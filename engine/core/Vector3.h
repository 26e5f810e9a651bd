/*
 * A value type of three floats whose helpers are built from its own operators, with lengths
 * derived from sqrMagnitude. A Vector2 converts in implicitly with z = 0, while the way back must
 * be written out because it drops z. Helpers that divide by a length test for a tiny or zero one
 * first.
 */
#pragma once

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

// Y is up, Z is forward, X is right: a left-handed frame.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  constexpr explicit operator Vector2() const { return {x, y}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  Vector3& operator/=(float s) { return *this = *this / s; }
  constexpr bool operator==(const Vector3&) const = default;

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(Vector3 a, Vector3 b) {
    // The order of the arguments sets the sign: right x up gives (0, 0, 1), forward, and up x
    // right gives back.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    // Returning target itself makes repeated calls land on it exactly instead of overshooting. The
    // zero test still matters when maxDelta is negative, where the first test fails and d / m
    // would divide by zero.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float m = v.magnitude();
    return m > maxLength && m > 0.0f ? v * (maxLength / m) : v;
  }
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    float n2 = normal.sqrMagnitude();
    // Dividing by the squared length lets the normal have other lengths than 1. For v = (1, 1, 0)
    // and normal (0, 2, 0) the factor is 2 / 4, so (0, 1, 0) is removed and (1, 0, 0) is left. A
    // near-zero normal gives v back unchanged.
    return n2 < 1e-12f ? v : v - normal * (Dot(v, normal) / n2);
  }
  // Unsigned angle in degrees between two directions.
  static float Angle(Vector3 a, Vector3 b) {
    float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
    // NaN.
    return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
};

inline constexpr Vector3 operator*(float s, Vector3 v) {
  return v * s;
}

}  // namespace engine
