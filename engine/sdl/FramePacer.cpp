#include "engine/sdl/FramePacer.h"

#include <thread>

namespace engine::sdl {

FramePacer::FramePacer() : last_(Clock::now()), due_(last_) {}

float FramePacer::Wait(int targetFrameRate) {
  Clock::time_point now = Clock::now();
  if (targetFrameRate > 0) {
    auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
    due_ += period;
    // A frame that ran long starts the schedule again instead of rushing to catch up.
    if (due_ < now) due_ = now;
    std::this_thread::sleep_until(due_);
    now = Clock::now();
  }
  float dt = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  if (first_) {
    first_ = false;
    return targetFrameRate > 0 ? 1.0f / static_cast<float>(targetFrameRate) : 1.0f / 60.0f;
  }
  return dt;
}

}  // namespace engine::sdl
