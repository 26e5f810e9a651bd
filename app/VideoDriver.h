#pragma once

#include <functional>
#include <string>

#include "engine/input/InputRecording.h"

namespace engine {
class Engine;
}

// What a run shows its frames on: a window, or nothing (NullVideoDriver) for headless runs. The
// app's one main loop runs over either: the driver paces the frames, brings the pointer input
// and draws; the loop steps the game.
class VideoDriver {
 public:
  virtual ~VideoDriver() = default;

  // Sets up for the engine of the run; false with the reason in `error`.
  virtual bool Open(engine::Engine& engine, std::string& error) = 0;
  // A replay was made on a screen of this size.
  virtual void UseRecordedScreen(int width, int height) = 0;
  // Waits for the next frame and takes the device's events (into `onPointer`); the real time
  // since the last frame in `realTime`. False when the player has closed the game.
  virtual bool BeginFrame(float& realTime) = 0;
  // Draws the frame just run and shows it, unless `last` (a screenshot is taken first).
  virtual void EndFrame(bool last) = 0;
  // After the loop: the screenshot, if one was asked for; false with the reason in `error`.
  // `ranToTheEnd` is false when the run ended early (the window closed).
  virtual bool Finish(bool ranToTheEnd, std::string& error) = 0;
  // Headless runs end after their seconds and when a scene fails to load, as nobody watches
  // their load screen; a window runs until it is closed.
  virtual bool headless() const = 0;

  // The pointer events of the device, for the game (and a recording).
  std::function<void(const engine::PointerEvent&)> onPointer;
};
