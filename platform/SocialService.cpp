/*
 * Start-up runs as a chain of posted callbacks: Init records the call, optionally puts a cover
 * over the game for a set time, then reports completion. The callbacks capture this and share the
 * covering and initialized flags, which the getters expose.
 */
#include "platform/SocialService.h"

#include <memory>

#include "platform/CurrentService.h"
#include "platform/SdkDialog.h"
#include "platform/SdkSettings.h"

namespace platform {

SocialService& SocialService::Current() {
  return CurrentService<SocialService>::Get();
}

void SocialService::Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideUnity) {
  const SocialSettings& settings = SdkSettings::Current().social;
  recorder_.Record("init", "", {{"coverSeconds", static_cast<double>(settings.coverSeconds)}});
  // Runs onInitComplete on failure too, so the caller has to check IsInitialized. The failure
  // setting is read here, not when Init was called.
  auto complete = [this, onInitComplete] {
    initialized_ = !SdkSettings::Current().social.failInitialization;
    recorder_.Record(initialized_ ? "initialized" : "initializeFailed", "");
    if (onInitComplete) onInitComplete();
  };
  // With no cover time, onHideUnity is not called at all.
  if (settings.coverSeconds <= 0.0f) return delivery_.Post(complete);
  const double cover = settings.coverSeconds;
  delivery_.Post([this, complete, onHideUnity, cover] {
    covering_ = true;
    if (interactive_) cover_ = SdkDialog::Open("Social network", {"Signing in..."}, {}, nullptr);
    recorder_.Record("hideGame", "");
    if (onHideUnity) onHideUnity(false);
    // Posted from inside the first callback, so the cover time counts from when the cover goes up.
    delivery_.Post(
        [this, complete, onHideUnity] {
          covering_ = false;
          SdkDialog::Close(cover_);
          recorder_.Record("showGame", "");
          if (onHideUnity) onHideUnity(true);
          complete();
        },
        cover);
  });
}

void SocialService::ActivateApp() {
  recorder_.Record("activateApp", "");
}

}  // namespace platform
