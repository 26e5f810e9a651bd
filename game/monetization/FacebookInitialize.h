#pragma once

#include "engine/core/Behaviour.h"

// Starts the social SDK at framework start-up and pauses the game's time while the SDK's own
// screen hides the game.
class FacebookInitialize : public engine::Behaviour {
 public:
  void Initialize();
  void OnInitComplete();
  void OnGameVisibilityChanged(bool shown);
};
