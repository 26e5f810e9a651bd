#pragma once

#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Column-major 4x4 matrix acting on column vectors (m(row, col) = m[col * 4 + row]), the
// layout OpenGL takes as is.
struct Matrix4x4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 Translate(Vector3 t);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 s);
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  // OpenGL-style projection for a camera looking down +Z (left-handed view space):
  // depth maps to -1 at `nearPlane` and +1 at `farPlane`.
  static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

  float& operator()(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
  float operator()(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }
  Matrix4x4 operator*(const Matrix4x4& o) const;
  // Full projective transform (divides by w).
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine transform only (ignores the last row).
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
};

}  // namespace engine
