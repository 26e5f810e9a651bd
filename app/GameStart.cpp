/*
 * Joins the main loop to the game: it loads the boot scene, reports failed scene loads, passes on
 * pointer events and sums up the state at the end. Apart from the input driver it keeps nothing
 * itself and asks SceneManager and SaveLoader afresh on each call.
 */
#include "app/GameStart.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputDriver.h"
#include "game/framework/SaveLoader.h"

namespace {
constexpr int kBootSceneBuildIndex = 0;

engine::InputDriver& Finger() {
  // Made on first use and then shared by all calls, so a press and its later release reach the
  // same driver.
  static engine::InputDriver finger;
  return finger;
}
}  // namespace

bool StartGame() {
  if (engine::SceneManager::LoadScene(kBootSceneBuildIndex) == nullptr) {
    engine::Log::Error("toyshop: the boot scene could not be loaded; the game can't start");
    return false;
  }
  return true;
}

bool GameFailedToLoad(std::string& error) {
  const auto& failed = engine::SceneManager::failedLoads();
  // `error` is left untouched when nothing has failed.
  if (failed.empty()) return false;
  error = failed.front();
  return true;
}

void DeliverPointer(const engine::PointerEvent& e) {
  Finger().Play(e);
}

std::string GameStateSummary() {
  // Two loaded scenes A and B, with B active, give "scenes A, B; active B; money 50".
  std::string line = "scenes";
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    engine::Scene* s = engine::SceneManager::GetSceneAt(i);
    line += (i == 0 ? " " : ", ") + s->name();
  }
  if (engine::Scene* active = engine::SceneManager::GetActiveScene()) line += "; active " + active->name();
  line += "; money " + std::to_string(SaveLoader::GetPlayerMoney());
  return line;
}
