#pragma once

#include "engine/core/FieldVisitor.h"
#include "game/framework/PooledObject.h"
#include "game/shop/PortableType.h"

// Everything that can be carried, stacked, flown and sold: money bills, toys, gift boxes.
class Item : public PooledObject {
 public:
  void Fields(engine::FieldVisitor& v) override;

  PortableType portableType() const { return _portableType; }
  float moveDuration() const { return _moveDuration; }

  // What happens to the item when a holder throws it away or it has been packed: nothing for
  // a plain item; bills go back to their pool, toys are destroyed.
  virtual void Release() {}

  PortableType _portableType = PortableType::Money;
  // Seconds a curve flight of this item to a holder takes.
  float _moveDuration = 0.3f;
};
