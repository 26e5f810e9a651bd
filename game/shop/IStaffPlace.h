#pragma once

#include "engine/core/Transform.h"

// A place a worker or the player can man: the cash machine, the gift table.
class IStaffPlace {
 public:
  virtual ~IStaffPlace() = default;
  // A worker was placed here, or the player stands in the place's zone.
  virtual bool IsAttended() = 0;
  // Records that a worker was placed; never cleared.
  virtual void SetAttended() = 0;
  virtual engine::Transform* GetStaffPoint() = 0;
};
