#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "platform/SdkCallRecorder.h"
#include "platform/SdkDelivery.h"

namespace platform {

// Simulates the phone's social-network SDK on the desktop: its start-up answers on a later
// frame, and, when the settings ask for it, its own screen covers the game for a while first,
// telling the game it is hidden and then shown again.
class SocialService {
 public:
  static SocialService& Current();

  bool IsInitialized() const { return initialized_; }
  void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideUnity);
  void ActivateApp();
  // Whether the SDK's screen is in front of the game now.
  bool covering() const { return covering_; }

  // In the window the SDK's screen is a dialog over the game.
  void SetInteractive(bool on) { interactive_ = on; }

  SdkCallRecorder& recorder() { return recorder_; }

 private:
  SdkDelivery::Owner delivery_;
  SdkCallRecorder recorder_{"social"};
  engine::Ref<engine::GameObject> cover_;
  bool interactive_ = false;
  bool initialized_ = false;
  bool covering_ = false;
};

}  // namespace platform
