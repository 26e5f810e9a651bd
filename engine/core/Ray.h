/*
 * Describes a ray whose constructor normalises its direction, so GetPoint(2) lies two units from
 * the origin.
 */
#pragma once

#include "engine/core/Vector3.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};  // unit length

  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
