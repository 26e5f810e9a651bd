#pragma once

#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/scene/AsyncOperation.h"

class SceneController;

// One additive load behind the load screen: wait 1 s, load while the bar shows the progress
// every frame, wait 1 s, hide the screen. All waits are on game time.
struct LoadSceneRoutine {
  static constexpr float kWaitBefore = 1.0f;
  static constexpr float kWaitAfter = 1.0f;

  int sceneIndex = -1;
  std::function<void()> onCompleted;
  bool isActiveScene = true;
  std::shared_ptr<engine::AsyncOperation> operation;

  // The routine owns its state, so the controller may start several without keeping them.
  static engine::Routine Run(LoadSceneRoutine state, SceneController* controller);
};
