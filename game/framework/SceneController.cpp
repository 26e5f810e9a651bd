#include "game/framework/SceneController.h"

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/LoadSceneRoutine.h"

ENGINE_REGISTER_COMPONENT(SceneController);

using engine::SceneManager;

void SceneController::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("bootSceneBuildIndex", bootSceneBuildIndex);
  v.Field("sceneToLoadBuildIndex", sceneToLoadBuildIndex);
  v.Field("loadScreen", loadScreen);
}

void SceneController::LoadGame() {
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    if (SceneManager::GetSceneAt(i)->buildIndex() == sceneToLoadBuildIndex) return;
  // A second request during the wait or the load (a restart pressed twice, or while the first
  // load runs) would otherwise bring up a second shop beside the first.
  if (gameLoadPending_) return;
  LoadSceneRoutine state;
  state.sceneIndex = sceneToLoadBuildIndex;
  state.isActiveScene = true;
  StartCoroutine(LoadSceneRoutine::Run(std::move(state), this));
}

void SceneController::ReloadGame() {
  std::vector<engine::Scene*> others;
  for (int i = 0; i < SceneManager::sceneCount(); ++i) {
    engine::Scene* s = SceneManager::GetSceneAt(i);
    if (s->buildIndex() != bootSceneBuildIndex) others.push_back(s);
  }
  engine::Ref<SceneController> self(this);
  for (engine::Scene* s : others)
    UnloadScene(s, [self] {
      if (self) self->LoadGame();
    });
  LoadGame();
}

void SceneController::UnloadScene(engine::Scene* scene, std::function<void()> onUnloaded) {
  auto op = SceneManager::UnloadSceneAsync(scene);
  if (!op) return;
  op->completed.AddLambda(
      [onUnloaded = std::move(onUnloaded)](engine::AsyncOperation*) {
        if (onUnloaded) onUnloaded();
        engine::Resources::UnloadUnusedAssets();
      },
      this);
}

void SceneController::SetActiveSceneByIndex(int buildIndex) {
  engine::Scene* byIndex = SceneManager::GetSceneByBuildIndex(buildIndex);
  if (!byIndex) return;
  if (engine::Scene* byName = SceneManager::GetSceneByName(byIndex->name()))
    SceneManager::SetActiveScene(byName);
}

engine::Routine LoadSceneRoutine::Run(LoadSceneRoutine state, SceneController* controller) {
  // Raised here rather than in LoadGame, as a controller that is inactive can't start the
  // routine at all. Lowered once the scene is listed, or when the routine ends any other way
  // (stopped with its object, or the load refused), so a later request isn't blocked.
  struct Pending {
    engine::Ref<SceneController> owner;
    explicit Pending(SceneController* c) : owner(c) { c->gameLoadPending_ = true; }
    void Release() {
      if (owner) owner->gameLoadPending_ = false;
      owner.Reset();
    }
    ~Pending() { Release(); }
  } pending(controller);
  co_await engine::WaitForSeconds{kWaitBefore};
  state.operation = SceneManager::LoadSceneAsync(state.sceneIndex, engine::LoadSceneMode::Additive);
  if (!state.operation) {
    // The scene manager has said why; the screen stays up rather than reveal an empty boot.
    engine::Log::Error("SceneController: the scene with build index " + std::to_string(state.sceneIndex) +
                       " could not be loaded");
    co_return;
  }
  engine::Ref<SceneController> owner(controller);
  state.operation->completed.AddLambda(
      [owner, index = state.sceneIndex, onCompleted = state.onCompleted,
       active = state.isActiveScene](engine::AsyncOperation*) {
        if (onCompleted) onCompleted();
        if (active && owner) owner->SetActiveSceneByIndex(index);
      },
      controller);
  FakeLoadScreen* screen = controller->loadScreenComponent();
  engine::Ref<FakeLoadScreen> screenRef(screen);
  while (true) {
    bool done = state.operation->isDone();
    if (screenRef) screenRef->SetProgress(state.operation->progress());
    if (done) {
      pending.Release();
      break;
    }
    co_await engine::NextFrame{};
  }
  if (!state.operation->error().empty()) {
    // A broken scene file: as with a refused load, the screen stays up rather than reveal an
    // empty boot scene.
    engine::Log::Error("SceneController: the scene with build index " + std::to_string(state.sceneIndex) +
                       " failed to load: " + state.operation->error());
    co_return;
  }
  co_await engine::WaitForSeconds{kWaitAfter};
  if (screenRef) screenRef->Hide();
}
