/*
 * Registers a reset that restores the two changeable build flags.
 */
#include "game/framework/BuildInfo.h"

#include "engine/core/StaticReset.h"

static engine::StaticReset reset([] {
  BuildInfo::isDebugBuild = BuildInfo::kDebugBuildDefault;
  BuildInfo::isEditor = false;
});
