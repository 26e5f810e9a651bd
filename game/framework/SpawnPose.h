#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

// Where a played effect appears, in world space.
struct SpawnPose {
  engine::Vector3 position;
  engine::Quaternion rotation = engine::Quaternion::identity();

  void ApplyTo(engine::Transform* t) const {
    t->SetPosition(position);
    t->SetRotation(rotation);
  }
};
