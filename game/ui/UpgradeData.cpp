/*
 * Exposes an upgrade's price and value lists to the field visitor and checks that they fit
 * together.
 */
#include "game/ui/UpgradeData.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_ASSET(UpgradeData);

void UpgradeData::Fields(engine::FieldVisitor& v) {
  v.Field("_costsOnLevel", _costsOnLevel);
  v.Field("_valueOnLevel", _valueOnLevel);
}

std::string UpgradeData::Validate() const {
  // MaxLevel counts prices only, so with 3 prices and 2 values ValueOnLevel(3) would throw; spare
  // values are accepted.
  if (_valueOnLevel.size() < _costsOnLevel.size())
    return "_valueOnLevel has " + std::to_string(_valueOnLevel.size()) + " entries for " +
           std::to_string(_costsOnLevel.size()) + " prices in _costsOnLevel";
  for (int cost : _costsOnLevel)
    if (cost < 0) return "_costsOnLevel holds a negative price (" + std::to_string(cost) + ")";
  return {};
}
