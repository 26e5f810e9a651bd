#include "platform/SocialService.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace platform {

namespace {
std::unique_ptr<SocialService>& Slot() {
  static auto active = std::make_unique<SocialService>();
  return active;
}
engine::StaticReset reset([] { Slot() = std::make_unique<SocialService>(); });

// Runs `fn` on the first frame at least `seconds` of real time from now, and never in this one.
void AfterRealSeconds(float seconds, std::function<void()> fn) {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return;
  const double due = engine::Time::realtimeSinceStartupAsDouble + seconds;
  const int frame = engine::Time::frameCount;
  auto id = std::make_shared<int>(0);
  *id = engine->AddHook(engine::FramePhase::SceneOperations, [engine, id, due, frame, fn = std::move(fn)] {
    if (engine::Time::frameCount == frame || engine::Time::realtimeSinceStartupAsDouble + 1e-6 < due) return;
    engine->RemoveHook(*id);
    fn();
  });
}
}  // namespace

SocialService& SocialService::Current() {
  return *Slot();
}

void SocialService::Install(Settings settings) {
  Slot() = std::make_unique<SocialService>(settings);
}

void SocialService::Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideUnity) {
  recorder_.Record("init", "", {{"coverSeconds", static_cast<double>(settings_.coverSeconds)}});
  auto complete = [this, onInitComplete] {
    initialized_ = !settings_.failInitialization;
    recorder_.Record(initialized_ ? "initialized" : "initializeFailed", "");
    if (onInitComplete) onInitComplete();
  };
  if (settings_.coverSeconds <= 0.0f) return AfterRealSeconds(0.0f, complete);
  AfterRealSeconds(0.0f, [this, complete, onHideUnity] {
    covering_ = true;
    recorder_.Record("hideGame", "");
    if (onHideUnity) onHideUnity(false);
    AfterRealSeconds(settings_.coverSeconds, [this, complete, onHideUnity] {
      covering_ = false;
      recorder_.Record("showGame", "");
      if (onHideUnity) onHideUnity(true);
      complete();
    });
  });
}

void SocialService::ActivateApp() {
  recorder_.Record("activateApp", "");
}

}  // namespace platform
