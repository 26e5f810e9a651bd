/*
 * Stores the pause state, invokes an event when it changes, and puts both back through a
 * StaticReset callback.
 */
#include "engine/application/Application.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
Event<bool>& PauseEvent() {
  static Event<bool> event;
  return event;
}
// The event is replaced before the flag is cleared, so earlier listeners don't hear of the reset.
StaticReset reset([] {
  PauseEvent() = Event<bool>();
  Application::SetPaused(false);
});
}  // namespace

Event<bool>& Application::pauseChanged() {
  return PauseEvent();
}

void Application::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  PauseEvent().Invoke(paused);
}

}  // namespace engine
