#pragma once

#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;
class Template;
class Transform;

// Copies of templates and of live objects.
//
// The copy is made in the parent's scene (the active scene without a parent). References
// inside the copied hierarchy point at the copies, references outside keep their target,
// runtime fields (those not in Fields) start at their defaults. The copy's root takes the
// original's active flag; when it ends up active in the hierarchy, its behaviours get Awake
// and OnEnable, all after the whole copy exists, before Instantiate returns.
//
// Without a position the copy keeps the original's pose: its local pose under `parent`, or
// its world pose when there is no parent. With a position and rotation those are world space.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Template* original, Transform* parent = nullptr);
GameObject* Instantiate(const Template* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

namespace detail {
Component* InstantiateComponent(const Component* original, Transform* parent);
Component* InstantiateComponent(const Component* original, Vector3 position, Quaternion rotation,
                                Transform* parent);
}  // namespace detail

// Copies the original's whole object and returns the copy's matching component: the way a
// template held as Ref<Money> or Ref<CustomerBOT> is copied.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr) {
  return static_cast<T*>(detail::InstantiateComponent(original, parent));
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Vector3 position,
                                                        Quaternion rotation, Transform* parent = nullptr) {
  return static_cast<T*>(detail::InstantiateComponent(original, position, rotation, parent));
}

template <class T>
auto Instantiate(const Ref<T>& original, Transform* parent = nullptr) {
  return Instantiate(static_cast<const T*>(original.get()), parent);
}
template <class T>
auto Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
  return Instantiate(static_cast<const T*>(original.get()), position, rotation, parent);
}

}  // namespace engine
