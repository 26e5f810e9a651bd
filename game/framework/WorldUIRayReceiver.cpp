/*
 * Logs one line for each world tap that reaches it.
 */
#include "game/framework/WorldUIRayReceiver.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(WorldUIRayReceiver);

void WorldUIRayReceiver::OnWorldUITap() {
  engine::Log::Info("Ray received");
}
