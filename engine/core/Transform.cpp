/*
 * Links transforms into a hierarchy and works out world poses from local ones. A setter stores the
 * local value and marks the subtree stale; the next read of position, rotation or lossyScale calls
 * UpdateWorld, which brings stale parents up to date on the way. So a valid transform has valid
 * parents, which is what lets Stale stop early. A transform is listed in its parent's children_
 * or, without a parent, in its scene's roots, and SetParent, SetSiblingIndex and TakeOver raise
 * hierarchyVersion_ when they change those links.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// An axis scaled to 0 can't be undone; it maps to 0 rather than to infinity or NaN.
Vector3 SafeInverseScale(Vector3 s) {
  auto inv = [](float v) { return v == 0.0f ? 0.0f : 1.0f / v; };
  return {inv(s.x), inv(s.y), inv(s.z)};
}
}  // namespace

Transform::~Transform() = default;

// Works up the parent chain: with local position (10, 0, 0), scale 2 and no rotation or parent,
// the point (1, 0, 0) becomes (12, 0, 0).
Vector3 Transform::TransformPoint(Vector3 p) const {
  Vector3 local = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
  return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint from the root down, so the parent's inverse comes first, then position,
// rotation and scale: 12 in that example gives 2, then 1.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  return Vector3::Scale(SafeInverseScale(localScale_),
                        Quaternion::Inverse(localRotation_) * (inParent - localPosition_));
}

Vector3 Transform::TransformVector(Vector3 v) const {
  Vector3 local = localRotation_ * Vector3::Scale(localScale_, v);
  return parent_ ? parent_->TransformVector(local) : local;
}

void Transform::UpdateWorld() const {
  if (parent_) {
    worldPosition_ = parent_->TransformPoint(localPosition_);
    worldRotation_ = parent_->rotation() * localRotation_;
    worldScale_ = Vector3::Scale(parent_->lossyScale(), localScale_);
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  ++worldVersion_;
  worldValid_ = true;
}

void Transform::Invalidate() {
  worldValid_ = false;
  for (Transform* c : children_) c->Invalidate();
}

Vector3 Transform::position() const {
  if (!worldValid_) UpdateWorld();
  return worldPosition_;
}

Vector3 Transform::LocalPositionFor(Vector3 world) const {
  return parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::LocalRotationFor(Quaternion world) const {
  // Normalised so that rounding doesn't build up over repeated sets.
  return (parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world).normalized();
}

void Transform::SetPosition(Vector3 p) {
  SetLocalPosition(LocalPositionFor(p));
}

Quaternion Transform::rotation() const {
  if (!worldValid_) UpdateWorld();
  return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
  localRotation_ = LocalRotationFor(q);
  Moved();
}

Vector3 Transform::lossyScale() const {
  if (!worldValid_) UpdateWorld();
  return worldScale_;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 dir = worldPoint - position();
  // Closer than 1e-6 units there is no usable direction, so the rotation is kept.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Counts a transform as its own child, which also makes SetParent refuse a transform as its own
// parent.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : gameObject()->scene()->roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : gameObject()->scene()->mutableRoots();
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped after the erase, so index counts the siblings without this one: moving A to 2 in A, B,
  // C gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  // Lookups kept in hierarchy order (the canvases' layout steps) must hear of it.
  GameObject::hierarchyVersion_++;
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(1 << 30);
}

// Takes the first child matching each name and doesn't go back to try a later namesake. An empty
// path gives this transform, a missing name gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty() && t) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  // A hierarchy being destroyed is freed as it was when its destroy began: nothing moves
  // out of it (it would be freed under its new parent) and nothing moves into it.
  if (gameObject()->destroying_ || (newParent && newParent->gameObject()->destroying_)) {
    Log::Error("Can't move '" + gameObject()->name() +
               "': " + (gameObject()->destroying_ ? "it" : "its new parent") + " is being destroyed");
    return;
  }
  // Read before the links change, since the world pose depends on the old parent. It also makes
  // the cache valid, so that Moved below doesn't stop short but reaches the children.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();

  GameObject* go = gameObject();
  Scene* oldScene = go->scene();
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  } else if (oldScene) {
    auto& r = oldScene->mutableRoots();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
  }
  parent_ = newParent;
  Moved();
  GameObject::hierarchyVersion_++;
  Scene* newScene = newParent ? newParent->gameObject()->scene() : oldScene;
  if (newParent)
    newParent->children_.push_back(this);
  else if (newScene)
    newScene->mutableRoots().push_back(this);
  if (newScene != oldScene && oldScene && newScene) Scene::MoveHierarchy(*go, *oldScene, *newScene);

  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    // World scale 4 under a parent of scale 2 gives local scale 2.
    Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
    localScale_ = Vector3::Scale(ws, SafeInverseScale(ps));
    Moved();
  }
  go->RefreshActiveInHierarchy();
}

void Transform::TakeOver(Transform& old) {
  localPosition_ = old.localPosition_;
  localRotation_ = old.localRotation_;
  localScale_ = old.localScale_;
  parent_ = old.parent_;
  children_ = std::move(old.children_);
  old.children_.clear();
  for (Transform* c : children_) c->parent_ = this;
  // Not Stale, which would stop at once if this transform were already stale and leave the
  // children it took over marked valid.
  Invalidate();
  GameObject::hierarchyVersion_++;
  auto& list = parent_ ? parent_->children_ : gameObject()->scene()->mutableRoots();
  // Takes old's own place in the list, so the sibling order is kept.
  std::replace(list.begin(), list.end(), &old, this);
  old.parent_ = nullptr;
}

}  // namespace engine

#include "engine/core/TypeRegistry.h"
namespace engine {
ENGINE_REGISTER_TRANSFORM(Transform);
}
