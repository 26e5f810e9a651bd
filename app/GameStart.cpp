#include "app/GameStart.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace {
constexpr int kBootSceneBuildIndex = 0;
}

bool StartGame() {
  if (engine::SceneManager::LoadScene(kBootSceneBuildIndex) == nullptr) {
    engine::Log::Error("toyshop: the boot scene could not be loaded; the game can't start");
    return false;
  }
  return true;
}
