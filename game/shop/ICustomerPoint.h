#pragma once

#include "engine/core/Transform.h"

// Where a customer (or a carrier) stands to be served at a zone.
class ICustomerPoint {
 public:
  virtual ~ICustomerPoint() = default;
  virtual engine::Transform* GetCustomerPoint() = 0;
};
