#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class FieldVisitor;
class GameObject;
class Transform;

// Base of everything attached to a game object. Property-style getters are lower case
// (gameObject(), transform()), operations are PascalCase.
class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  // The editor fields of this component: see FieldVisitor.
  virtual void Fields(FieldVisitor&) {}

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  const std::string& name() const;
  void SetName(std::string name) override;

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

}  // namespace engine
