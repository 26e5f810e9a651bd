#include "game/shop/Money.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Money);

void Money::Fields(engine::FieldVisitor& v) {
  Item::Fields(v);
  v.Field("_oneMoneyRackValue", _oneMoneyRackValue);
}

void Money::OnEnable() {
  savedRackValue = _oneMoneyRackValue;
}

void Money::Release() {
  ResetValue();
  ReturnToPool();
}

void Money::ReturnToPool() {
  // A bill credited to a wallet or merged into another one would otherwise come out of the
  // pool again carrying the grown value, and every later payment would be inflated.
  ResetValue();
  Item::ReturnToPool();
}
