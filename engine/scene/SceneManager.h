#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Json.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// The scenes of the running game: the build list (build index -> scene file), loading and
// unloading over frames, the list of loaded scenes and the active scene. One per engine; the
// static functions act on the current engine's.
//
// The loaded scenes are the engine's scenes except the one that holds objects kept with
// DontDestroyOnLoad. A scene being loaded joins the list when its load completes; a scene
// being unloaded stays in it until its unload completes.
//
// A load reads the file, builds every object into a staging area outside the running scenes,
// and only when the whole file is good moves them into a new scene and wakes them (Awake and
// OnEnable in file order). Bad data fails the load with one logged message and leaves no
// trace in the running game.
class SceneManager final : public EngineSystem {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager() override;
  static SceneManager& Get();

  // Data-relative scene files by build index. The game's default: 0 = boot scene,
  // 1 = shop scene.
  static void SetBuildList(std::vector<std::string> scenePaths);
  static const std::vector<std::string>& buildList();
  static int sceneCountInBuildSettings();

  // Null (with an error logged) when the build index names no scene.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // Loads within the call; null (with the error logged) when the load fails.
  static Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Null, with a warning, when refused: no such loaded scene, already unloading, or the last
  // loaded scene. Unloading destroys the scene's objects (OnDisable and OnDestroy run).
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

  static int sceneCount();
  static Scene* GetSceneAt(int index);
  static Scene* GetActiveScene();
  // False when the scene isn't loaded.
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByBuildIndex(int buildIndex);
  static Scene* GetSceneByName(std::string_view name);
  static bool IsUnloading(const Scene* scene);
  // The message of every load of this engine that failed, oldest first; a driver that can't
  // show the player a stuck load screen ends the run on one.
  static const std::vector<std::string>& failedLoads();

  // Builds a scene file into the staging area and throws the DataError it finds; for the
  // data check. Nothing of it remains afterwards. Returns how many root objects it holds.
  static int CheckSceneFile(const std::string& path);

 private:
  struct Op;
  void Advance();
  bool Step(Op& op);
  void BuildStaged(Op& op);
  void Commit(Op& op);
  void Finish(Op& op);
  void ClearStaging(Op& op);
  std::vector<Scene*> Loaded() const;

  Engine& engine_;
  int hook_ = 0;
  std::vector<std::unique_ptr<Op>> ops_;
  std::vector<std::string> failedLoads_;
};

}  // namespace engine
