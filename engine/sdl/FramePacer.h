#pragma once

#include <chrono>

namespace engine::sdl {

// Holds the window to the game's target frame rate and measures the real time each frame
// took. A target of zero or less runs as fast as the display allows.
class FramePacer {
 public:
  FramePacer();
  // Sleeps until the next frame is due at `targetFrameRate` and returns the seconds since the
  // previous call (the first call returns one frame's worth).
  float Wait(int targetFrameRate);

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_;
  Clock::time_point due_;
  bool first_ = true;
};

}  // namespace engine::sdl
