#pragma once

#include <memory>
#include <string>

#include "app/VideoDriver.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/GameControllerRumble.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Window.h"

namespace platform {
class DesktopHaptics;
}

// The portrait window: the mouse is the finger, frames are paced to the game's frame rate,
// the sound plays through SDL and a game controller rumbles where a phone would vibrate.
class SdlVideoDriver : public VideoDriver {
 public:
  explicit SdlVideoDriver(std::string screenshotFile) : screenshotFile_(std::move(screenshotFile)) {}
  ~SdlVideoDriver() override;

  bool Open(engine::Engine& engine, std::string& error) override;
  void UseRecordedScreen(int width, int height) override;
  bool BeginFrame(float& realTime) override;
  void EndFrame(bool last) override;
  bool Finish(bool ranToTheEnd, std::string& error) override;
  bool headless() const override { return false; }

 private:
  std::string screenshotFile_;
  std::unique_ptr<engine::sdl::Window> window_;
  std::unique_ptr<engine::sdl::Renderer> renderer_;
  std::unique_ptr<engine::sdl::GameControllerRumble> rumble_;
  platform::DesktopHaptics* haptics_ = nullptr;
  engine::sdl::FramePacer pacer_;
  bool drewLast_ = false;
};
