/*
 * Runs scene loads and unloads as queued operations that move one step per frame, and answers
 * questions about the loaded scenes. A request adds an entry to ops_ and returns a shared handle;
 * the frame hook calls Advance, which passes each due entry to Step. A load reads, parses, builds
 * in a staging scene and then commits, so it leaves the running scenes untouched until its last
 * step. Success and failure both end in Finish, which marks the handle done and tells its
 * listeners. LoadScene drives the same steps in a loop inside one call.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/DataDirectory.h"
#include "engine/scene/DataError.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

namespace {

std::vector<std::string> DefaultBuildList() {
  return {"scenes/Boot.json", "scenes/Shop.json"};
}

// One list for the whole process, shared by all managers. It is created on first use, so it is
// ready even when another static initializer asks for it.
std::vector<std::string>& BuildList() {
  static std::vector<std::string> list = DefaultBuildList();
  return list;
}

StaticReset reset([] { BuildList() = DefaultBuildList(); });

// Steps of a load, one per frame: read the file, parse it, build it aside, then swap it in.
constexpr int kLoadSteps = 4;
// The first unload step only reports progress 0.5; the second destroys the scene.
constexpr int kUnloadSteps = 2;

}  // namespace

// What an operation carries between its steps. In a load each step fills what the next one reads:
// text, then doc, then staging with holder and roots. ClearStaging drops the last three together,
// because holder and roots point to objects built in staging.
struct SceneManager::Op {
  std::shared_ptr<AsyncOperation> op;
  long long startFrame = 0;
  int step = 0;
  std::string path;
  LoadSceneMode mode = LoadSceneMode::Single;
  std::string text;
  Json doc;
  std::unique_ptr<Scene> staging;
  GameObject* holder = nullptr;
  std::vector<GameObject*> roots;
};

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(FramePhase::SceneOperations, [this] { Advance(); });
}

// The hook captures this, so it goes first. Half-built staging scenes are then destroyed through
// the engine, which must still exist at this point.
SceneManager::~SceneManager() {
  engine_.RemoveHook(hook_);
  for (auto& op : ops_) ClearStaging(*op);
}

SceneManager& SceneManager::Get() {
  return Engine::Current()->System<SceneManager>();
}

void SceneManager::SetBuildList(std::vector<std::string> scenePaths) {
  BuildList() = std::move(scenePaths);
}

const std::vector<std::string>& SceneManager::buildList() {
  return BuildList();
}

int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(BuildList().size());
}

// Returns a fresh vector, so a caller may destroy scenes while looping over it, as Commit does.
std::vector<Scene*> SceneManager::Loaded() const {
  std::vector<Scene*> out;
  for (auto& s : engine_.scenes())
    if (s.get() != engine_.FindPersistentScene() && s->IsAlive()) out.push_back(s.get());
  return out;
}

int SceneManager::sceneCount() {
  return static_cast<int>(Get().Loaded().size());
}

Scene* SceneManager::GetSceneAt(int index) {
  auto loaded = Get().Loaded();
  if (index < 0 || index >= static_cast<int>(loaded.size())) return nullptr;
  return loaded[static_cast<std::size_t>(index)];
}

Scene* SceneManager::GetActiveScene() {
  return Engine::Current()->activeScene();
}

bool SceneManager::SetActiveScene(Scene* scene) {
  auto loaded = Get().Loaded();
  if (!scene || std::find(loaded.begin(), loaded.end(), scene) == loaded.end()) return false;
  Engine::Current()->SetActiveScene(scene);
  return true;
}

// When the same build index is loaded more than once, the first match in the engine's order is
// returned.
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
  for (Scene* s : Get().Loaded())
    if (s->buildIndex() == buildIndex) return s;
  return nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (Scene* s : Get().Loaded())
    if (s->name() == name || s->path() == name) return s;
  return nullptr;
}

bool SceneManager::IsUnloading(const Scene* scene) {
  for (auto& op : Get().ops_)
    if (op->op->kind() == AsyncOperation::Kind::Unload && op->op->scene() == scene && !op->op->isDone())
      return true;
  return false;
}

const std::vector<std::string>& SceneManager::failedLoads() {
  return Get().failedLoads_;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  const auto& list = BuildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it is not in the build list (" + std::to_string(list.size()) +
               " scenes)");
    return nullptr;
  }
  SceneManager& sm = Get();
  auto op = std::make_unique<Op>();
  op->op = std::make_shared<AsyncOperation>();
  op->op->kind_ = AsyncOperation::Kind::Load;
  op->op->buildIndex_ = buildIndex;
  op->startFrame = Time::frameCount;
  // Copied now, so a later SetBuildList doesn't redirect a load that is already queued.
  op->path = list[static_cast<std::size_t>(buildIndex)];
  op->mode = mode;
  auto handle = op->op;
  sm.ops_.push_back(std::move(op));
  return handle;
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  auto handle = LoadSceneAsync(buildIndex, mode);
  if (!handle) return nullptr;
  SceneManager& sm = Get();
  // The new entry is the last one. The pointer stays good when a completion handler adds
  // operations, because growing ops_ moves the unique_ptrs and not the Op itself.
  Op* op = sm.ops_.back().get();
  while (!sm.Step(*op)) {
  }
  // Removed by identity, since handlers may have added entries behind it.
  sm.ops_.erase(std::remove_if(sm.ops_.begin(), sm.ops_.end(), [op](auto& o) { return o.get() == op; }),
                sm.ops_.end());
  return handle->scene();
}

// A scene with a queued unload still counts as loaded, so it needs the separate IsUnloading test
// to keep it from being queued twice.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  SceneManager& sm = Get();
  auto loaded = sm.Loaded();
  std::string refusal;
  if (!scene || std::find(loaded.begin(), loaded.end(), scene) == loaded.end())
    refusal = "the scene is not loaded";
  else if (IsUnloading(scene))
    refusal = "the scene is already being unloaded";
  else if (loaded.size() <= 1)
    refusal = "it is the last loaded scene";
  if (!refusal.empty()) {
    Log::Warning("Unloading " + (scene ? "the scene '" + scene->name() + "'" : std::string("a null scene")) +
                 " is refused: " + refusal);
    return nullptr;
  }
  auto op = std::make_unique<Op>();
  op->op = std::make_shared<AsyncOperation>();
  op->op->kind_ = AsyncOperation::Kind::Unload;
  op->op->buildIndex_ = scene->buildIndex();
  op->op->scene_ = scene;
  op->startFrame = Time::frameCount;
  auto handle = op->op;
  sm.ops_.push_back(std::move(op));
  return handle;
}

void SceneManager::Advance() {
  const long long frame = Time::frameCount;
  // By index: completion handlers may start more operations, which wait for the next frame.
  for (std::size_t i = 0; i < ops_.size(); ++i) {
    Op& op = *ops_[i];
    // Work starts in a later frame than the request: with one Advance per frame, a load asked for
    // in frame 10 takes its steps in frames 11 to 14, an unload in 11 and 12.
    if (op.startFrame >= frame || op.op->isDone()) continue;
    Step(op);
  }
  ops_.erase(std::remove_if(ops_.begin(), ops_.end(), [](auto& o) { return o->op->isDone(); }), ops_.end());
}

// Does one step and returns true once the operation is over, whether it worked or failed. A load
// reports 0.25, 0.5 and 0.75 on the way, and Finish sets 1.
bool SceneManager::Step(Op& op) {
  AsyncOperation& a = *op.op;
  ++op.step;
  if (a.kind_ == AsyncOperation::Kind::Unload) {
    if (op.step < kUnloadSteps) {
      a.progress_ = static_cast<float>(op.step) / kUnloadSteps;
      return false;
    }
    // The scene may be gone already, for example through a Single load since the request; the
    // unload then simply finishes.
    if (Scene* s = a.scene()) {
      engine_.DestroyScene(s);
    }
    a.scene_.Reset();
    Finish(op);
    return true;
  }
  try {
    const auto abs = DataDirectory::Resolve(op.path);
    const std::string file = DataDirectory::Relative(abs);
    switch (op.step) {
      case 1: {
        std::ifstream in(abs, std::ios::binary);
        if (!in) throw DataError(file, "", "can't read the scene file");
        std::stringstream ss;
        ss << in.rdbuf();
        op.text = ss.str();
        break;
      }
      case 2:
        op.doc = ParseDataJson(op.text, file);
        op.text.clear();
        break;
      case 3:
        BuildStaged(op);
        break;
      default:
        Commit(op);
        Finish(op);
        return true;
    }
  } catch (const std::exception& e) {
    // A failed load is also finished, so callers waiting on the handle see it done with error_ set
    // instead of waiting forever.
    ClearStaging(op);
    a.error_ = e.what();
    failedLoads_.push_back(e.what());
    Log::Error(std::string("Scene load failed: ") + e.what());
    Finish(op);
    return true;
  }
  a.progress_ = static_cast<float>(op.step) / kLoadSteps;
  return false;
}

void SceneManager::BuildStaged(Op& op) {
  const auto abs = DataDirectory::Resolve(op.path);
  op.staging = std::make_unique<Scene>(abs.stem().string(), op.op->buildIndex_);
  op.holder = GameObject::Create("Loading", op.staging.get());
  // Must be inactive before anything is built below it, or the new objects would wake in staging.
  op.holder->SetActive(false);
  SceneLoader loader(AssetDatabase::Get(), DataDirectory::Relative(abs));
  op.roots = loader.BuildScene(op.doc, op.holder->transform());
  // The loader keeps pointers into the document while it builds, so the document is released only
  // afterwards.
  op.doc = Json();
}

// Reached only after the whole file was built without an error, so a Single load doesn't destroy
// the old scenes for a file that turns out bad.
void SceneManager::Commit(Op& op) {
  if (op.mode == LoadSceneMode::Single)
    for (Scene* s : Loaded()) engine_.DestroyScene(s);
  Scene* live = engine_.CreateScene(op.staging->name(), op.op->buildIndex_);
  live->SetPath(op.path);
  // Holds back waking while the roots leave the inactive holder. The batch ends only after the
  // active scene and scene_ are set, so Awake code finds both in place.
  engine_.BeginAwakeBatch();
  for (GameObject* root : op.roots) {
    if (!root->IsAlive()) continue;
    Transform* t = root->transform();
    t->SetParent(nullptr, false);
    auto& staged = op.staging->mutableRoots();
    staged.erase(std::remove(staged.begin(), staged.end(), t), staged.end());
    live->mutableRoots().push_back(t);
    Scene::MoveHierarchy(*root, *op.staging, *live);
  }
  op.roots.clear();
  if (op.mode == LoadSceneMode::Single || !engine_.activeScene()) engine_.SetActiveScene(live);
  op.op->scene_ = live;
  engine_.EndAwakeBatch();
  ClearStaging(op);
}

// Does nothing when staging is already gone. Otherwise the engine destroys the objects before the
// unique_ptr frees the scene that holds them.
void SceneManager::ClearStaging(Op& op) {
  if (op.staging) engine_.DestroyScene(op.staging.get());
  op.staging.reset();
  op.holder = nullptr;
  op.roots.clear();
}

void SceneManager::Finish(Op& op) {
  AsyncOperation& a = *op.op;
  a.progress_ = 1.0f;
  a.done_ = true;
  // Keep the operation alive through its handlers even if the caller dropped it.
  std::shared_ptr<AsyncOperation> keep = op.op;
  // An exception from a handler must stop here. Passed on, it would reach the catch in Step, which
  // would record a completed load as failed and finish it a second time.
  try {
    keep->completed.Invoke(keep.get());
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

int SceneManager::CheckSceneFile(const std::string& path) {
  Engine& engine = *Engine::Current();
  const auto abs = DataDirectory::Resolve(path);
  const std::string file = DataDirectory::Relative(abs);
  // Read before the staging scene exists, so a file that can't be read or parsed throws with
  // nothing to clean up.
  Json doc = SceneLoader::ReadJsonFile(abs.string(), file);
  Scene staging(abs.stem().string(), -1);
  GameObject* holder = GameObject::Create("Checking", &staging);
  holder->SetActive(false);
  SceneLoader loader(AssetDatabase::Get(), file);
  std::size_t roots = 0;
  try {
    roots = loader.BuildScene(doc, holder->transform()).size();
  } catch (...) {
    // The staging scene lives on the stack, so its objects have to be destroyed on both ways out,
    // before it goes out of scope.
    engine.DestroyScene(&staging);
    throw;
  }
  engine.DestroyScene(&staging);
  return static_cast<int>(roots);
}

}  // namespace engine
