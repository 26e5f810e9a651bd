/*
 * Opens one controller at construction and holds it until destruction, so one plugged in later is
 * not picked up.
 */
#include "engine/sdl/GameControllerRumble.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {

GameControllerRumble::GameControllerRumble() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  subsystem_ = true;
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
    if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
}

GameControllerRumble::~GameControllerRumble() {
  // The controller closes before its subsystem shuts down; subsystem_ pairs the quit with a
  // successful init.
  if (controller_) SDL_GameControllerClose(controller_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GameControllerRumble::Pulse(float lowFrequency, float highFrequency, std::uint32_t milliseconds) {
  if (!controller_) return;
  // Clamping first keeps the product within 16 bits: 0.5 gives 32767, 1.5 gives 65535.
  auto strength = [](float s) { return static_cast<Uint16>(std::clamp(s, 0.0f, 1.0f) * 0xFFFF); };
  SDL_GameControllerRumble(controller_, strength(lowFrequency), strength(highFrequency), milliseconds);
}

}  // namespace engine::sdl
