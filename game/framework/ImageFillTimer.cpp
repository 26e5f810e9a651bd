/*
 * Advances an image's fill by the frame time in a coroutine and reports the end through a
 * callback.
 */
#include "game/framework/ImageFillTimer.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace {
// A free coroutine with parameters taken by value, so its frame owns them and no ImageFillTimer
// has to outlive the call.
engine::Routine Fill(engine::Ref<engine::Image> image, float filledTime, std::function<void()> actionOnEnd) {
  float currentTime = 0.0f;
  if (image) image->SetFillAmount(0.0f);
  while (currentTime < filledTime) {
    currentTime += engine::Time::deltaTime;
    // With filledTime 2 and 0.5 s accumulated the fill is 0.25. A filledTime of zero skips the
    // loop, so it is never a divisor.
    if (image) image->SetFillAmount(currentTime / filledTime);
    co_await engine::NextFrame{};
  }
  if (image) image->SetFillAmount(0.0f);
  if (actionOnEnd) actionOnEnd();
}
}  // namespace

engine::Routine ImageFillTimer::FillOverTime(engine::Image* filledImage, float filledTime,
                                             std::function<void()> actionOnEnd) {
  return Fill(engine::Ref<engine::Image>(filledImage), filledTime, std::move(actionOnEnd));
}
