#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;

// Points in the frame where engine modules do their work, in frame order.
enum class FramePhase {
  FixedStep,        // after the behaviours' FixedUpdate, once per fixed step: physics, triggers
  SceneOperations,  // scene loads and unloads advance; completions run
  AfterRoutines,    // animators, then navigation agents
  Tweens,
  AfterLateUpdate,  // the camera brain
  EndOfFrame,       // after deferred destroys: the preferences store commits
  Render,
};

// A module's per-engine state (physics world, tween manager...). Made on first use by
// Engine::System<T>() and destroyed with the engine, after the scenes.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
};

// One running game: its scenes, its frame loop and its modules. There is one current engine;
// the app makes it at start and the test harness makes a fresh one per test.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current() { return current_; }

  // Runs one frame of `frameTime` seconds (real time passes by the same amount).
  void Step(float frameTime);
  // Like Step, with real time passing by `realTime` (the window passes the measured time).
  void Step(float frameTime, float realTime);

  int AddHook(FramePhase phase, std::function<void()> hook, int order = 0);
  void RemoveHook(int id);

  template <class S>
  S& System() {
    auto key = std::type_index(typeid(S));
    auto it = systems_.find(key);
    if (it == systems_.end()) {
      auto s = std::make_unique<S>(*this);
      S* p = s.get();
      systems_.emplace(key, std::move(s));
      systemOrder_.push_back(key);
      return *p;
    }
    return static_cast<S&>(*it->second);
  }
  template <class S>
  S* FindSystem() const {
    auto it = systems_.find(std::type_index(typeid(S)));
    return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  // Scenes.
  Scene* CreateScene(std::string name, int buildIndex = -1);
  // Destroys every object of the scene now (running their disable and destroy steps).
  void DestroyScene(Scene* scene);
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene* activeScene() const { return activeScene_; }
  void SetActiveScene(Scene* scene) { activeScene_ = scene; }
  // The scene that objects moved by DontDestroyOnLoad live in.
  Scene* persistentScene();
  // The DontDestroyOnLoad scene if it has been made, without making it.
  Scene* FindPersistentScene() const { return persistentScene_; }
  void DontDestroyOnLoad(GameObject* go);

  RoutineScheduler& routines() { return routines_; }

  // While an awake batch is open, new components wait; closing the outermost batch wakes
  // them in creation order. Scene loads and Instantiate build whole hierarchies this way.
  void BeginAwakeBatch();
  void EndAwakeBatch();

  std::size_t behaviourCount() const { return behaviourCount_; }

  // Game code runs inside these scopes (the frame, lifecycle steps, activation, routines). An
  // object destroyed now inside one is dead at once, but its memory is kept until the
  // outermost scope closes: the callback that destroyed it and the loop that called that
  // callback may still be running on it.
  class CallbackScope {
   public:
    explicit CallbackScope(Engine* engine);
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

   private:
    Engine* engine_;
  };

 private:
  // Lifecycle plumbing: game objects, behaviours and Object::Destroy reach it; game code goes
  // through them.
  friend class Behaviour;
  friend class GameObject;
  friend class Object;
  void OnComponentAdded(Component* c);
  void OnActivated(Behaviour* b);
  void OnDeactivated(Behaviour* b);
  void OnEnabledChanged(Behaviour* b);
  void QueueDestroy(Object* obj);
  void QueueDestroy(Object* obj, double dueTime);
  void DestroyNow(Object* obj);
  void UnregisterBehaviour(Behaviour* b);

  struct Hook {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
  };
  void RunHooks(FramePhase phase);
  void RunStarts();
  void Awaken(Behaviour* b);
  void Enable(Behaviour* b);
  void Disable(Behaviour* b);
  void ProcessDestroys();
  void DestroyGameObjectNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void CompactBehaviours();
  void FreeDestroyed();

  static inline Engine* current_ = nullptr;

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistentScene_ = nullptr;
  // Per-frame lists in creation order, one per loop; a behaviour is only in the lists of the
  // steps it overrides, so the frame touches no behaviour that has nothing to do.
  enum Loop { kUpdate = 0, kLateUpdate = 1, kFixedUpdate = 2 };
  struct LoopList {
    std::vector<Behaviour*> items;
    std::size_t holes = 0;
  };
  template <class F>
  void RunLoop(Loop loop, F&& call);
  static bool Overrides(Behaviour* b, Loop loop);
  LoopList loops_[3];
  std::size_t behaviourCount_ = 0;
  std::vector<Behaviour*> startQueue_;
  std::vector<std::pair<Object*, std::shared_ptr<ObjectLife>>> destroyQueue_;
  struct TimedDestroy {
    Object* obj;
    std::shared_ptr<ObjectLife> life;
    double due;  // in Time::timeAsDouble
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<std::pair<Behaviour*, std::shared_ptr<ObjectLife>>> awakeQueue_;
  int awakeBatch_ = 0;
  RoutineScheduler routines_;
  std::vector<Hook> hooks_;
  std::vector<int> hookSnapshot_;
  int nextHookId_ = 1;
  double fixedAccumulator_ = 0.0;
  std::map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
  std::vector<std::type_index> systemOrder_;
  bool tearingDown_ = false;
  int callbackDepth_ = 0;
  std::vector<std::unique_ptr<GameObject>> destroyedObjects_;
  std::vector<std::unique_ptr<Component>> destroyedComponents_;
  std::vector<std::unique_ptr<Scene>> destroyedScenes_;
  std::vector<Scene*> scenesBeingDestroyed_;
};

}  // namespace engine
