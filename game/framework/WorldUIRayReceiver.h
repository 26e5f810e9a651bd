#pragma once

#include "engine/core/Behaviour.h"
#include "game/framework/IWorldUITapHandler.h"

// A receiver that only says it was reached, to check in a scene that taps get through.
class WorldUIRayReceiver : public engine::Behaviour, public IWorldUITapHandler {
 public:
  void OnWorldUITap() override;
};
