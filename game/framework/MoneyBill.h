#pragma once

#include "engine/core/FieldVisitor.h"
#include "game/framework/PooledObject.h"

// Stands in for the carried money bill in the shop's money pool until the shop floor's own
// money item exists; it has no behaviour beyond being pooled.
class MoneyBill : public PooledObject {
 public:
  void Fields(engine::FieldVisitor& v) override { PooledObject::Fields(v); }
};
