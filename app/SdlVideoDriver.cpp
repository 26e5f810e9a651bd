#include "app/SdlVideoDriver.h"

#include "engine/application/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "platform/DesktopHaptics.h"
#include "platform/SocialService.h"
#include "platform/StoreService.h"

namespace {
// The game sets its own frame rate; until it does, the window aims at 60 like a phone.
constexpr int kDefaultFrameRate = 60;
}  // namespace

SdlVideoDriver::~SdlVideoDriver() {
  if (haptics_) haptics_->SetRumble(nullptr);
}

bool SdlVideoDriver::Open(engine::Engine& engine, std::string& error) {
  window_ = engine::sdl::Window::Open({}, error);
  if (!window_) {
    error += " (use --headless to run without a display)";
    return false;
  }
  // The store's confirmation and the social SDK's cover are dialogs the player answers here.
  platform::StoreService::Current().SetInteractive(true);
  platform::SocialService::Current().SetInteractive(true);
  renderer_ = std::make_unique<engine::sdl::Renderer>();
  if (!renderer_->Init(error)) return false;
  if (auto audio = engine::sdl::SdlAudioBackend::Open(error)) {
    engine.System<engine::AudioSystem>().SetBackend(std::move(audio));
  } else {
    // The game plays on without sound rather than refusing to start.
    engine::Log::Warning("No sound: " + error);
    error.clear();
  }
  // A game controller, when there is one, rumbles where a phone would vibrate.
  rumble_ = std::make_unique<engine::sdl::GameControllerRumble>();
  haptics_ = dynamic_cast<platform::DesktopHaptics*>(&platform::Haptics::Current());
  if (haptics_ && rumble_->available()) {
    engine::sdl::GameControllerRumble* rumble = rumble_.get();
    haptics_->SetRumble([rumble](platform::HapticImpulse impulse) {
      if (impulse == platform::HapticImpulse::Light)
        rumble->Pulse(0.0f, 0.35f, 40);
      else
        rumble->Pulse(0.5f, 0.6f, 80);
    });
  }
  window_->onPointer = [this](const engine::PointerEvent& e) {
    if (onPointer) onPointer(e);
  };
  window_->SetVSync(true);
  return true;
}

void SdlVideoDriver::UseRecordedScreen(int width, int height) {
  if (width != engine::Screen::width || height != engine::Screen::height)
    engine::Log::Warning("The recording was made in a " + std::to_string(width) + " x " +
                         std::to_string(height) + " window; this one differs, so taps may land elsewhere");
}

bool SdlVideoDriver::BeginFrame(float& realTime) {
  int target = engine::Time::targetFrameRate > 0 ? engine::Time::targetFrameRate : kDefaultFrameRate;
  realTime = pacer_.Wait(target);
  return window_->PollEvents();
}

void SdlVideoDriver::EndFrame(bool last) {
  drewLast_ = !engine::Application::isPaused();
  if (drewLast_) renderer_->RenderFrame(window_->width(), window_->height());
  if (!last) window_->Present();  // the last picture is shown after its screenshot
}

bool SdlVideoDriver::Finish(bool ranToTheEnd, std::string& error) {
  if (screenshotFile_.empty()) return true;
  // A run ended by closing the window or while minimised draws its last state once more.
  if (!drewLast_ || !ranToTheEnd) renderer_->RenderFrame(window_->width(), window_->height());
  auto shot = engine::sdl::Screenshot::Capture(window_->width(), window_->height());
  return shot.WritePng(screenshotFile_, error);
}
