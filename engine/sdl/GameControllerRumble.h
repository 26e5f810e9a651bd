#pragma once

#include <cstdint>

struct _SDL_GameController;

namespace engine::sdl {

// Short rumble pulses on the first game controller SDL finds, if any: the desktop's stand-in
// for a phone's vibration. Without a controller every pulse is silently dropped.
class GameControllerRumble {
 public:
  GameControllerRumble();
  ~GameControllerRumble();
  GameControllerRumble(const GameControllerRumble&) = delete;
  GameControllerRumble& operator=(const GameControllerRumble&) = delete;

  bool available() const { return controller_ != nullptr; }
  // Strengths from 0 to 1.
  void Pulse(float lowFrequency, float highFrequency, std::uint32_t milliseconds);

 private:
  _SDL_GameController* controller_ = nullptr;
  bool subsystem_ = false;
};

}  // namespace engine::sdl
