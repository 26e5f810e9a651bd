#include "game/framework/DelayedCall.h"

namespace {
// A free routine: the DelayedCall that built it is usually a temporary.
engine::Routine Wait(std::function<void()> action, float delayTime) {
  co_await engine::WaitForSecondsRealtime{delayTime};
  if (action) action();
}
}  // namespace

engine::Routine DelayedCall::InvokeAfterRealtime(std::function<void()> action, float seconds) {
  return Wait(std::move(action), seconds);
}
