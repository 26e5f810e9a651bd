/*
 * Carries the result of one ray hit; collider is null until filled in.
 */
#pragma once

#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;

  Transform* transform() const;
};

}  // namespace engine
