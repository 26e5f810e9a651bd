/*
 * Defines the shared Instance and registers a reset that empties it.
 */
#include "game/shop/IBoostersState.h"

#include "engine/core/StaticReset.h"

engine::Ref<IBoostersState> IBoostersState::Instance;
static engine::StaticReset reset([] { IBoostersState::Instance.Reset(); });
