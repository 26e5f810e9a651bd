#pragma once

#include <cmath>

#include "engine/core/Vector3.h"

namespace engine {

// Rotation as a unit quaternion. Euler angles are in degrees and applied as the
// game's data assumes: z first, then x, then y (yaw last), in a left-handed, Y-up frame,
// so a positive yaw turns forward (+Z) towards right (+X) and a positive pitch tips it down.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Inline: flights turn every item in the air through it every frame.
  static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    constexpr float k = Mathf::Deg2Rad * 0.5f;
    float sy, cy;
    Mathf::SinCos(yDeg * k, sy, cy);
    // Most things in the shop only ever turn about the vertical.
    if (xDeg == 0.0f && zDeg == 0.0f) return {0, sy, 0, cy};
    float sx, cx, sz, cz;
    Mathf::SinCos(xDeg * k, sx, cx);
    Mathf::SinCos(zDeg * k, sz, cz);
    return Quaternion{0, sy, 0, cy} * Quaternion{sx, 0, 0, cx} * Quaternion{0, 0, sz, cz};
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  // Rotation whose forward is `forward` and whose up is as close to `up` as possible.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);

  Quaternion normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
  }
  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;

  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Inline: transforms and shapes rotate points in their innermost loops.
  Vector3 operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
  }
  constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
