/*
 * Registers the clipping component with the engine's type registry.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
ENGINE_REGISTER_COMPONENT(RectMask2D);
}  // namespace engine
