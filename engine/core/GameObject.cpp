#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject::~GameObject() {
  // Components go before the object; the transform (first) goes last.
  while (components_.size() > 1) components_.pop_back();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Scene* scene) {
  Engine* engine = Engine::Current();
  if (!scene) scene = engine->activeScene();
  if (!scene) {
    scene = engine->CreateScene("Untitled");
    engine->SetActiveScene(scene);
  }
  std::unique_ptr<GameObject> owned(new GameObject());
  owned->SetName(std::move(name));
  GameObject* go = scene->Adopt(std::move(owned));
  auto t = std::make_unique<Transform>();
  t->gameObject_ = go;
  go->transform_ = t.get();
  go->components_.push_back(std::move(t));
  scene->mutableRoots().push_back(go->transform_);
  return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  GameObject* go = Create(std::move(name), parent ? parent->gameObject()->scene() : nullptr);
  if (parent) go->transform()->SetParent(parent, false);
  return go;
}

GameObject* GameObject::Find(std::string_view name) {
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  // Depth-first over the roots of every scene, in scene order.
  std::function<GameObject*(Transform*)> search = [&](Transform* t) -> GameObject* {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    for (Transform* c : t->children())
      if (GameObject* found = search(c)) return found;
    return nullptr;
  };
  for (auto& scene : engine->scenes())
    for (Transform* root : scene->roots())
      if (GameObject* found = search(root)) return found;
  return nullptr;
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> c) {
  if (dynamic_cast<Transform*>(c.get())) {
    Log::Error("A game object has exactly one transform; use ReplaceTransform");
    return nullptr;
  }
  Component* p = c.get();
  p->gameObject_ = this;
  components_.push_back(std::move(c));
  ++hierarchyVersion_;
  Engine::Current()->OnComponentAdded(p);
  return p;
}

void GameObject::ReplaceTransformInstance(std::unique_ptr<Transform> t) {
  t->gameObject_ = this;
  t->TakeOver(*transform_);
  transform_ = t.get();
  components_.front() = std::move(t);
  ++hierarchyVersion_;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  // A dying object hears nothing but its destroy steps.
  if (destroying_ || !IsAlive()) return;
  Engine::CallbackScope scope(Engine::Current());
  Transform* parent = transform_->parent();
  bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy());
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  ApplyActivation(now);
  // Children may re-parent during callbacks: walk a copy.
  std::vector<Transform*> children = transform_->children();
  for (Transform* c : children)
    if (c->parent() == transform_) c->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::ApplyActivation(bool nowActive) {
  Engine* engine = Engine::Current();
  // Callbacks may add components (those wake by themselves) or destroy some now, which would
  // shift the list under an index: walk the behaviours there were. Destroyed ones stay in
  // memory until the caller's callback scope closes.
  std::vector<Behaviour*> behaviours;
  for (auto& c : components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
  for (Behaviour* b : behaviours) {
    if (!b->IsAlive() || destroying_) continue;
    if (activeInHierarchy_ != nowActive) return;  // a callback flipped us back
    if (nowActive)
      engine->OnActivated(b);
    else
      engine->OnDeactivated(b);
  }
}

}  // namespace engine
