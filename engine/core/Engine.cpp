#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Game code reports failures as exceptions; the engine logs them and carries on with the
// next behaviour, as a game engine does.
template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(e.what());
  } catch (...) {
    Log::Error("Unknown exception");
  }
}

}  // namespace

bool Engine::Overrides(Behaviour* b, Loop loop) {
  static_assert(kStepUpdate == 1 << kUpdate && kStepLateUpdate == 1 << kLateUpdate &&
                kStepFixedUpdate == 1 << kFixedUpdate);
  return (b->steps_ & (1u << loop)) != 0;
}

Engine::Engine() {
  assert(!current_ && "only one engine at a time");
  current_ = this;
}

Engine::~Engine() {
  tearingDown_ = true;
  // Objects first (their destroy steps may still talk to modules), then the modules.
  while (!scenes_.empty()) DestroyScene(scenes_.back().get());
  routines_.Clear();
  FreeDestroyed();
  // Newest first. A module's destructor may ask for a module already gone, which makes it
  // again: it joins the end of the order and goes next.
  while (!systemOrder_.empty()) {
    std::type_index key = systemOrder_.back();
    systemOrder_.pop_back();
    auto node = systems_.extract(key);
  }
  current_ = nullptr;
}

Engine::CallbackScope::CallbackScope(Engine* engine) : engine_(engine) {
  if (engine_) ++engine_->callbackDepth_;
}

Engine::CallbackScope::~CallbackScope() {
  if (engine_ && --engine_->callbackDepth_ == 0) engine_->FreeDestroyed();
}

void Engine::FreeDestroyed() {
  // Destructors are game code too: whatever they destroy waits for the next round.
  ++callbackDepth_;
  while (!destroyedObjects_.empty() || !destroyedComponents_.empty() || !destroyedScenes_.empty()) {
    auto components = std::move(destroyedComponents_);
    destroyedComponents_.clear();
    components.clear();
    auto objects = std::move(destroyedObjects_);
    destroyedObjects_.clear();
    objects.clear();
    auto scenes = std::move(destroyedScenes_);
    destroyedScenes_.clear();
    scenes.clear();
  }
  --callbackDepth_;
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook, int order) {
  int id = nextHookId_++;
  Hook h{id, phase, order, std::move(hook)};
  auto pos = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  hooks_.insert(pos, std::move(h));
  return id;
}

void Engine::RemoveHook(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
               hooks_.end());
}

void Engine::RunHooks(FramePhase phase) {
  // Walk the hooks this phase had when it began: a hook may add or remove hooks.
  std::vector<int>& ids = hookSnapshot_;
  ids.clear();
  for (const Hook& h : hooks_)
    if (h.phase == phase) ids.push_back(h.id);
  for (int id : ids) {
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
    if (it == hooks_.end()) continue;
    auto fn = it->fn;
    Guarded(fn);
  }
}

Scene* Engine::CreateScene(std::string name, int buildIndex) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
  Scene* s = scenes_.back().get();
  if (!activeScene_) activeScene_ = s;
  return s;
}

void Engine::DestroyScene(Scene* scene) {
  if (!scene) return;
  // A destroy step may unload the scene that is being unloaded: the outer call finishes it.
  if (std::find(scenesBeingDestroyed_.begin(), scenesBeingDestroyed_.end(), scene) !=
      scenesBeingDestroyed_.end())
    return;
  CallbackScope scope(this);
  scenesBeingDestroyed_.push_back(scene);
  // Roots from the back, so the list shrinks from its end. A root whose destroy is already
  // under way (the caller is one of its destroy steps) leaves the list when that destroy ends.
  for (;;) {
    const auto& roots = scene->roots();
    auto next = std::find_if(roots.rbegin(), roots.rend(),
                             [](Transform* t) { return !t->gameObject()->destroying_; });
    if (next == roots.rend()) break;
    DestroyNow((*next)->gameObject());
  }
  scenesBeingDestroyed_.erase(std::find(scenesBeingDestroyed_.begin(), scenesBeingDestroyed_.end(), scene));
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](auto& s) { return s.get() == scene; });
  if (it == scenes_.end()) return;
  scene->MarkDestroyed();
  if (activeScene_ == scene) activeScene_ = nullptr;
  if (persistentScene_ == scene) persistentScene_ = nullptr;
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  destroyedScenes_.push_back(std::move(owned));
  if (!activeScene_) {
    for (auto& s : scenes_)
      if (s.get() != persistentScene_) {
        activeScene_ = s.get();
        break;
      }
  }
}

Scene* Engine::persistentScene() {
  if (!persistentScene_) persistentScene_ = CreateScene("DontDestroyOnLoad", -1);
  return persistentScene_;
}

void Engine::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  Transform* root = go->transform()->root();
  GameObject* rootGo = root->gameObject();
  Scene* from = rootGo->scene();
  Scene* to = persistentScene();
  if (from == to || !from) return;
  auto& r = from->mutableRoots();
  r.erase(std::remove(r.begin(), r.end(), root), r.end());
  to->mutableRoots().push_back(root);
  Scene::MoveHierarchy(*rootGo, *from, *to);
}

void Engine::BeginAwakeBatch() {
  ++awakeBatch_;
}

void Engine::EndAwakeBatch() {
  if (awakeBatch_ == 0 || --awakeBatch_ > 0) return;
  CallbackScope scope(this);
  // Wake in creation order; components made while waking are woken too.
  for (std::size_t i = 0; i < awakeQueue_.size(); ++i) {
    auto [b, life] = awakeQueue_[i];
    if (!life->alive || b->awoken_) continue;
    if (b->gameObject()->activeInHierarchy()) Awaken(b);
  }
  awakeQueue_.clear();
}

void Engine::OnComponentAdded(Component* c) {
  auto* b = dynamic_cast<Behaviour*>(c);
  GameObject* go = c->gameObject();
  if (go->destroying_) {
    // Added by a destroy step of its own object: it goes with the object, unwoken.
    if (!go->IsAlive()) c->MarkDestroyed();
    if (b) b->destroying_ = true;
    return;
  }
  if (!b) return;
  CallbackScope scope(this);
  b->registered_ = true;
  ++behaviourCount_;
  for (int loop = 0; loop < 3; ++loop) {
    if (!Overrides(b, static_cast<Loop>(loop))) continue;
    auto& list = loops_[loop].items;
    b->loopSlot_[loop] = static_cast<int>(list.size());
    list.push_back(b);
  }
  if (!b->gameObject()->activeInHierarchy()) return;
  if (awakeBatch_ > 0)
    awakeQueue_.emplace_back(b, b->life());
  else
    Awaken(b);
}

void Engine::Awaken(Behaviour* b) {
  b->awoken_ = true;
  Guarded([b] { b->Awake(); });
  if (b->IsAlive() && b->enabled_ && b->gameObject()->activeInHierarchy() && !b->destroying_) Enable(b);
}

void Engine::Enable(Behaviour* b) {
  if (b->live_) return;
  b->live_ = true;
  Guarded([b] { b->OnEnable(); });
  // OnEnable may have destroyed it; a destroyed behaviour must not wait in the start queue.
  if (!b->destroying_ && !b->started_ && !b->startQueued_) {
    b->startQueued_ = true;
    startQueue_.push_back(b);
  }
}

void Engine::Disable(Behaviour* b) {
  if (!b->live_) return;
  b->live_ = false;
  Guarded([b] { b->OnDisable(); });
}

void Engine::OnActivated(Behaviour* b) {
  if (b->destroying_) return;
  CallbackScope scope(this);
  if (!b->awoken_) {
    if (awakeBatch_ > 0)
      awakeQueue_.emplace_back(b, b->life());
    else
      Awaken(b);
  } else if (b->enabled_) {
    Enable(b);
  }
}

void Engine::OnDeactivated(Behaviour* b) {
  CallbackScope scope(this);
  Disable(b);
  routines_.StopAll(b);
}

void Engine::OnEnabledChanged(Behaviour* b) {
  if (!b->awoken_ || !b->gameObject() || !b->gameObject()->activeInHierarchy() || b->destroying_) return;
  CallbackScope scope(this);
  if (b->enabled_)
    Enable(b);
  else
    Disable(b);
}

void Engine::UnregisterBehaviour(Behaviour* b) {
  if (!b->registered_) return;
  b->registered_ = false;
  --behaviourCount_;
  for (int loop = 0; loop < 3; ++loop) {
    int slot = b->loopSlot_[loop];
    b->loopSlot_[loop] = -1;
    auto& list = loops_[loop];
    if (slot >= 0 && static_cast<std::size_t>(slot) < list.items.size() &&
        list.items[static_cast<std::size_t>(slot)] == b) {
      list.items[static_cast<std::size_t>(slot)] = nullptr;
      ++list.holes;
    }
  }
  auto it = std::find(startQueue_.begin(), startQueue_.end(), b);
  if (it != startQueue_.end()) *it = nullptr;
}

void Engine::CompactBehaviours() {
  for (int loop = 0; loop < 3; ++loop) {
    LoopList& list = loops_[loop];
    if (list.holes == 0) continue;
    std::size_t out = 0;
    for (Behaviour* b : list.items) {
      if (!b) continue;
      b->loopSlot_[loop] = static_cast<int>(out);
      list.items[out++] = b;
    }
    list.items.resize(out);
    list.holes = 0;
  }
}

template <class F>
void Engine::RunLoop(Loop loop, F&& call) {
  // Behaviours made during the loop join it from the next frame.
  auto& items = loops_[loop].items;
  const std::size_t n = items.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = items[i];
    if (b && b->live_ && b->started_) Guarded([&] { call(b); });
  }
}

void Engine::RunStarts() {
  // Starts may enable more behaviours; they start in this frame too.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i];
    if (!b) continue;
    b->startQueued_ = false;
    if (!b->live_ || b->started_ || !b->IsAlive()) continue;
    b->started_ = true;
    Guarded([b] { b->Start(); });
  }
  startQueue_.clear();
}

void Engine::QueueDestroy(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  destroyQueue_.emplace_back(obj, obj->life());
}

void Engine::QueueDestroy(Object* obj, double dueTime) {
  if (!obj || !obj->IsAlive()) return;
  timedDestroys_.push_back({obj, obj->life(), dueTime});
}

void Engine::ProcessDestroys() {
  if (!timedDestroys_.empty()) {
    // Frame times add up in floats: a hair short of the due time counts as there.
    const double now = Time::timeAsDouble + 1e-6;
    std::erase_if(timedDestroys_, [&](const TimedDestroy& t) {
      if (!t.life->alive) return true;
      if (t.due > now) return false;
      destroyQueue_.emplace_back(t.obj, t.life);
      return true;
    });
  }
  while (!destroyQueue_.empty()) {
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& [obj, life] : batch)
      if (life->alive) DestroyNow(obj);
  }
}

void Engine::DestroyNow(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  CallbackScope scope(this);
  if (auto* go = dynamic_cast<GameObject*>(obj))
    DestroyGameObjectNow(go);
  else if (auto* c = dynamic_cast<Component*>(obj))
    DestroyComponentNow(c);
  else if (auto* s = dynamic_cast<Scene*>(obj))
    DestroyScene(s);
  else
    obj->MarkDestroyed();
}

namespace {
void CollectHierarchy(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* c : go->transform()->children()) CollectHierarchy(c->gameObject(), out);
}
}  // namespace

void Engine::DestroyGameObjectNow(GameObject* go) {
  if (go->destroying_) return;
  std::vector<GameObject*> all;
  CollectHierarchy(go, all);
  for (GameObject* g : all) g->destroying_ = true;
  // Every disable and destroy step runs while the whole hierarchy still exists. The steps may
  // destroy components of the hierarchy now, so walk a list taken before they run.
  std::vector<Behaviour*> behaviours;
  for (GameObject* g : all)
    for (auto& c : g->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
  for (Behaviour* b : behaviours) {
    if (b->destroying_) continue;
    b->destroying_ = true;
    Disable(b);
    routines_.StopAll(b);
    if (b->awoken_) Guarded([b] { b->OnDestroy(); });
  }
  for (GameObject* g : all) {
    for (auto& c : g->components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) UnregisterBehaviour(b);
      c->MarkDestroyed();
    }
    g->MarkDestroyed();
  }
  ++GameObject::hierarchyVersion_;
  // Detach the root of the destroyed hierarchy, then free children before parents.
  Transform* t = go->transform();
  if (Transform* p = t->parent()) {
    auto& c = p->children_;
    c.erase(std::remove(c.begin(), c.end(), t), c.end());
    t->parent_ = nullptr;
    t->Moved();
  } else if (Scene* s = go->scene()) {
    auto& r = s->mutableRoots();
    r.erase(std::remove(r.begin(), r.end(), t), r.end());
  }
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    GameObject* g = *it;
    g->transform()->children_.clear();
    if (Scene* s = g->scene()) destroyedObjects_.push_back(s->Release(g));
  }
}

void Engine::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject();
  if (dynamic_cast<Transform*>(c)) {
    Log::Error("Can't destroy a transform; destroy its game object instead");
    return;
  }
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    if (b->destroying_) return;
    b->destroying_ = true;
    Disable(b);
    routines_.StopAll(b);
    if (b->awoken_) Guarded([b] { b->OnDestroy(); });
    UnregisterBehaviour(b);
  }
  c->MarkDestroyed();
  ++GameObject::hierarchyVersion_;
  if (!go) return;
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it == list.end()) return;
  destroyedComponents_.push_back(std::move(*it));
  list.erase(it);
}

void Engine::Step(float frameTime) {
  Step(frameTime, frameTime);
}

void Engine::Step(float frameTime, float realTime) {
  CallbackScope scope(this);
  // 1. Time.
  ++Time::frameCount;
  float dt = std::min(frameTime, Time::maximumDeltaTime) * Time::timeScale;
  Time::deltaTime = dt;
  Time::unscaledDeltaTime = frameTime;
  Time::timeAsDouble += dt;
  Time::time = static_cast<float>(Time::timeAsDouble);
  Time::unscaledTimeAsDouble += frameTime;
  Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
  Time::realtimeSinceStartupAsDouble += realTime;
  Time::realtimeSinceStartup = static_cast<float>(Time::realtimeSinceStartupAsDouble);

  // 2. Fixed steps. Behaviours enabled since the last frame start before their first one.
  fixedAccumulator_ += dt;
  if (fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime) RunStarts();
  const double step = Time::fixedDeltaTime;
  while (step > 0.0 && fixedAccumulator_ + 1e-7 >= step) {
    fixedAccumulator_ -= step;
    Time::inFixedTimeStep = true;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    RunLoop(kFixedUpdate, [](Behaviour* b) { b->FixedUpdate(); });
    RunHooks(FramePhase::FixedStep);
    Time::inFixedTimeStep = false;
  }
  if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
  Time::deltaTime = dt;

  // 3. Scene operations.
  RunHooks(FramePhase::SceneOperations);
  // 4. Start.
  RunStarts();
  // 5. Update, in creation order; behaviours made during it wait for the next frame.
  RunLoop(kUpdate, [](Behaviour* b) { b->Update(); });
  // 6. Routines.
  routines_.ResumeReady();
  // 7. Animators and navigation.
  RunHooks(FramePhase::AfterRoutines);
  // 8. Tweens.
  RunHooks(FramePhase::Tweens);
  // 9. LateUpdate, then the camera brain.
  RunLoop(kLateUpdate, [](Behaviour* b) { b->LateUpdate(); });
  RunHooks(FramePhase::AfterLateUpdate);
  // 10. Deferred destroys, then the store's commit.
  ProcessDestroys();
  CompactBehaviours();
  RunHooks(FramePhase::EndOfFrame);
  // 11. Render.
  RunHooks(FramePhase::Render);
}

void Object::Destroy(Object* obj) {
  if (Engine* e = Engine::Current()) e->QueueDestroy(obj);
}

void Object::Destroy(Object* obj, float seconds) {
  if (seconds <= 0.0f) return Destroy(obj);
  if (Engine* e = Engine::Current()) e->QueueDestroy(obj, Time::timeAsDouble + seconds);
}

void Object::DestroyImmediate(Object* obj) {
  if (Engine* e = Engine::Current()) e->DestroyNow(obj);
}

}  // namespace engine
