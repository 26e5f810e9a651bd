#pragma once

#include <functional>

#include "platform/SdkCallRecorder.h"

namespace platform {

// Simulates the phone's social-network SDK on the desktop: its start-up answers on a later
// frame, and, when the settings ask for it, its own screen covers the game for a while first,
// telling the game it is hidden and then shown again.
class SocialService {
 public:
  struct Settings {
    bool failInitialization = false;
    // Real seconds the SDK's screen covers the game at start-up; 0 for none.
    float coverSeconds = 0.0f;
  };

  static SocialService& Current();
  static void Install(Settings settings);

  SocialService() = default;
  explicit SocialService(Settings settings) : settings_(settings) {}

  bool IsInitialized() const { return initialized_; }
  void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideUnity);
  void ActivateApp();
  // Whether the SDK's screen is in front of the game now.
  bool covering() const { return covering_; }

  Settings& settings() { return settings_; }
  SdkCallRecorder& recorder() { return recorder_; }

 private:
  Settings settings_;
  SdkCallRecorder recorder_{"social"};
  bool initialized_ = false;
  bool covering_ = false;
};

}  // namespace platform
