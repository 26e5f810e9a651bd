/*
 * Registers the pooled money bill as an engine component.
 */
#include "game/framework/MoneyBill.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(MoneyBill);
