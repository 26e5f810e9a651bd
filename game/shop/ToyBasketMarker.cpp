/*
 * Registers the basket marker as a component; it declares no fields of its own.
 */
#include "game/shop/ToyBasketMarker.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ToyBasketMarker);
