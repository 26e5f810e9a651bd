#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Position, rotation and scale of a game object, relative to its parent.
class Transform : public Component {
 public:
  ~Transform() override;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Moved();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    Moved();
  }
  // Both at once, marking the subtree stale once.
  void SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    localPosition_ = p;
    localRotation_ = q.normalized();
    Moved();
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    Moved();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) {
    localRotation_ = Quaternion::Euler(e);
    Moved();
  }

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  // The local position and rotation SetPosition and SetRotation store for a world one, under
  // the current parent.
  Vector3 LocalPositionFor(Vector3 world) const;
  Quaternion LocalRotationFor(Quaternion world) const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;
  // Changes whenever the world pose is worked out anew, so whoever keeps something derived
  // from it knows when to derive it again (the pose itself may have come out the same).
  std::uint64_t worldVersion() const {
    if (!worldValid_) UpdateWorld();
    return worldVersion_;
  }
  void SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const;

  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  // Rotates by Euler angles in local space.
  void Rotate(Vector3 euler) { SetLocalRotation(localRotation_ * Quaternion::Euler(euler)); }
  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
    LookAt(target.position(), worldUp);
  }

  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform* other) const;
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;

  // Copies pose, parent and children from another transform (used when a game object's
  // transform is replaced by a specialised one).
  void TakeOver(Transform& old);

 protected:
  // Heard by transforms that set `hearsOwnMoves_` whenever their own local pose or parent
  // changes (not a parent's pose): rect transforms tell the canvas pass what to look at.
  virtual void OwnPoseChanged() {}
  bool hearsOwnMoves_ = false;

 private:
  friend class GameObject;
  friend class Engine;
  // This transform's own local pose or parent changed: the world pose below it is stale.
  void Moved() {
    if (hearsOwnMoves_) OwnPoseChanged();
    Stale();
  }
  // A stale transform's descendants are all stale too, so marking stops at the first one
  // already marked.
  void Stale() {
    if (!worldValid_) return;
    worldValid_ = false;
    for (Transform* c : children_) c->Stale();
  }
  // Marks the whole subtree stale, whatever it was.
  void Invalidate();
  void UpdateWorld() const;

  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  // Position, rotation and scale in the world, memoised: every object reads them many times a
  // frame (triggers, navigation, flights, drawing) and most never move. They are the very
  // values the parent chain gives, only computed once per change.
  mutable bool worldValid_ = false;
  mutable Vector3 worldPosition_{};
  mutable Quaternion worldRotation_{};
  mutable Vector3 worldScale_{1, 1, 1};
  mutable std::uint64_t worldVersion_ = 0;
};

}  // namespace engine
