/*
 * Defines the shared Instance and registers a reset that empties it.
 */
#include "game/shop/IOpenedAreas.h"

#include "engine/core/StaticReset.h"

engine::Ref<IOpenedAreas> IOpenedAreas::Instance;
static engine::StaticReset reset([] { IOpenedAreas::Instance.Reset(); });
