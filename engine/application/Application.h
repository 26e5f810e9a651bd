#pragma once

#include "engine/core/Event.h"

namespace engine {

// What the player's device does to the running game as a whole. The window reports here when
// it is minimised or hidden and when it comes back; platform services listen (a paused game
// must tell its social and ad services, as a phone app in the background would).
struct Application {
  // True from the moment the game stops being visible until it is shown again.
  static bool isPaused() { return paused_; }
  // Invoked with the new state, only when it changes.
  static Event<bool>& pauseChanged();
  static void SetPaused(bool paused);

 private:
  static inline bool paused_ = false;
};

}  // namespace engine
