/*
 * Keeps a scene's game objects in an unordered array in which each object stores its own slot, so
 * Release removes one without a search. The list of roots is separate: Adopt, Release and
 * MoveHierarchy leave it alone, and whoever calls them must keep it right.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : buildIndex_(buildIndex) {
  name_ = std::move(name);
}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (Transform* t : roots_) out.push_back(t->gameObject());
  return out;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> go) {
  GameObject* p = go.get();
  p->scene_ = this;
  p->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(go));
  return p;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* go) {
  std::size_t slot = go->sceneSlot_;
  if (slot >= objects_.size() || objects_[slot].get() != go) return nullptr;
  std::unique_ptr<GameObject> out = std::move(objects_[slot]);
  // The last object fills the gap: releasing A from A, B, C leaves C, B, with C's slot now 0.
  if (slot + 1 != objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->sceneSlot_ = slot;
  }
  objects_.pop_back();
  go->scene_ = nullptr;
  return out;
}

void Scene::MoveHierarchy(GameObject& go, Scene& from, Scene& to) {
  if (&from == &to) return;
  if (auto owned = from.Release(&go)) to.Adopt(std::move(owned));
  for (Transform* c : go.transform()->children()) MoveHierarchy(*c->gameObject(), from, to);
}

}  // namespace engine
