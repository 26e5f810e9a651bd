#pragma once

#include "engine/core/Behaviour.h"
#include "game/shop/ICustomerPoint.h"

// Makes a storage zone a toy basket, where carriers pick up finished toys; they stand at the
// basket itself.
class ToyBasketMarker : public engine::Behaviour, public ICustomerPoint {
 public:
  engine::Transform* GetCustomerPoint() override { return transform(); }
};
