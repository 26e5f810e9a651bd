/*
 * Registers the item component and lists its fields, the duration with a range of 0 to 60.
 */
#include "game/shop/Item.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Item);

void Item::Fields(engine::FieldVisitor& v) {
  PooledObject::Fields(v);
  v.Field("_portableType", _portableType);
  v.Field("_moveDuration", _moveDuration, {0, 60});
}
