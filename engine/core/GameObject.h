#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

// A scene object: name, layer, active flag, one Transform (always its first component) and
// its other components. Owned by its Scene; destroyed through Object::Destroy.
class GameObject : public Object {
 public:
  ~GameObject() override;

  // A new active root object in `scene` (the active scene when null).
  static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
  // A new object under `parent`, in the parent's scene, with a zero local pose.
  static GameObject* Create(std::string name, Transform* parent);
  // The first active object with this name in any loaded scene.
  static GameObject* Find(std::string_view name);

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* p = c.get();
    if constexpr (std::is_base_of_v<Behaviour, T>) static_cast<Behaviour*>(p)->TakeStepsOf<T>();
    AddComponentInstance(std::move(c));
    return p;
  }
  Component* AddComponentInstance(std::unique_ptr<Component> c);
  // Replaces the transform by a specialised one (a rect transform), keeping pose and family.
  template <class T>
  T* ReplaceTransform() {
    auto t = std::make_unique<T>();
    T* p = t.get();
    ReplaceTransformInstance(std::move(t));
    return p;
  }
  void ReplaceTransformInstance(std::unique_ptr<Transform> t);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && c->IsAlive()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && c->IsAlive()) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_->children())
      if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && c->IsAlive()) out.push_back(t);
    for (Transform* c : transform_->children())
      c->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Changes whenever any object gains or loses a component or a parent, so a lookup up or
  // down the hierarchy can be kept until it does.
  static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }

  // Recomputes activeInHierarchy here and below and runs the enable and disable steps.
  void RefreshActiveInHierarchy();

 private:
  friend class Engine;
  friend class Scene;
  friend class Transform;
  GameObject() = default;
  void ApplyActivation(bool nowActive);

  inline static std::uint64_t hierarchyVersion_ = 0;
  Scene* scene_ = nullptr;
  std::size_t sceneSlot_ = 0;
  Transform* transform_ = nullptr;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

// Component's lookups, defined here where GameObject is complete.
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  gameObject_->GetComponentsInChildren<T>(out, includeInactive);
  return out;
}

}  // namespace engine
