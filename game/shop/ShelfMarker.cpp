/*
 * Exposes the shelf's pick-up point as a field; while it is unset, GetCustomerPoint returns null.
 */
#include "game/shop/ShelfMarker.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ShelfMarker);

void ShelfMarker::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_pointToPickFromBot", _pointToPickFromBot);
}
