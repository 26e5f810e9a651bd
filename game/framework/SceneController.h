#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/framework/FakeLoadScreen.h"

// Loads the shop scene beside the boot scene (which is never unloaded) and makes it active;
// reloads it for the debug panel.
class SceneController : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void LoadGame();
  void ReloadGame();
  void UnloadScene(engine::Scene* scene, std::function<void()> onUnloaded);
  void SetActiveSceneByIndex(int buildIndex);

  FakeLoadScreen* loadScreenComponent() const { return loadScreen.get(); }

  int bootSceneBuildIndex = 0;
  int sceneToLoadBuildIndex = 1;
  engine::Ref<FakeLoadScreen> loadScreen;

 private:
  friend struct LoadSceneRoutine;
  // From the request for the game scene until it is listed as loaded (or the load is given
  // up): the scene list alone can't tell that it is on its way.
  bool gameLoadPending_ = false;
};
