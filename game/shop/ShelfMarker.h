#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/shop/ICustomerPoint.h"

// Makes a storage zone a shelf for the registry's shelf queries and for the saved shelf counts.
class ShelfMarker : public engine::Behaviour, public ICustomerPoint {
 public:
  engine::Ref<engine::Transform> _pointToPickFromBot;

  void Fields(engine::FieldVisitor& v) override;
  engine::Transform* GetCustomerPoint() override { return _pointToPickFromBot.get(); }
};
