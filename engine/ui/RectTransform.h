#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

// The transform of every user-interface element: a rectangle placed inside its parent's
// rectangle by anchors (fractions of the parent, minimum and maximum corner), a pivot (fraction
// of its own rectangle), an anchored position (pivot relative to the anchor point) and a size
// delta (size beyond the span of the anchors).
//
// The local position of the underlying Transform stays authoritative for anything that moves
// the element as a plain transform (tweens of the local position): such a move is picked up as
// a new anchored position at the next read. Otherwise the anchored position is kept when the
// parent's size, the anchors or the pivot change, and the local position follows it.
class RectTransform : public Transform {
 public:
  RectTransform();
  void Fields(FieldVisitor& v) override;

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;
  Vector3 anchoredPosition3D() const;
  void SetAnchorMin(Vector2 a);
  void SetAnchorMax(Vector2 a);
  void SetAnchors(Vector2 mn, Vector2 mx);
  void SetPivot(Vector2 p);
  void SetSizeDelta(Vector2 s);
  void SetAnchoredPosition(Vector2 p);
  // Sets the size of the rectangle along one axis (0 horizontal, 1 vertical), whatever the
  // anchors span.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Offsets of the rectangle's corners from their anchors, in the parent's units.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 o);
  void SetOffsetMax(Vector2 o);

  // The rectangle in this transform's local space: the pivot is at the origin.
  Rect rect() const;
  // The parent's rectangle in the parent's local space; empty for a root or a plain parent.
  Rect parentRect() const;
  // Corners in world space, in the order bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;

  // Brings the local position in line with the anchored position (and picks up direct moves
  // of the local position first), for this transform and its ancestors.
  void SyncChain() const;
  // The same for this transform and everything below it.
  void SyncTree() const;

 protected:
  void OwnPoseChanged() override;

 private:
  void Sync() const;
  Vector2 AnchorReference() const;
  // The same, given the parent's rectangle: a pass over a whole tree works each one out once
  // and hands it down, instead of every element walking up to the canvas again.
  void SyncIn(const Rect& pr) const;
  Vector2 AnchorReferenceIn(const Rect& pr) const;
  Rect RectIn(const Rect& pr) const;
  // `all`: look at every element, whatever is known to be unchanged.
  void SyncTreeIn(const Rect& pr, bool all) const;
  // This element needs looking at in the next pass, and so does every element above it.
  void MarkForSync() const;
  // This rectangle's anchors, pivot or size changed: every remembered rectangle is stale, and
  // the next pass looks at this element.
  void GeometryChanged() const {
    ++geometryVersion_;
    MarkForSync();
  }

  // Rectangles depend on the whole chain of parents, and layout asks for them many times a
  // frame while they rarely change: each one is remembered until any rectangle's anchors,
  // pivot or size, or the hierarchy, change.
  inline static std::uint64_t geometryVersion_ = 1;
  mutable Rect rect_{};
  mutable std::uint64_t rectGeometry_ = 0;
  mutable std::uint64_t rectHierarchy_ = 0;

  // The canvas pass looks at every element each frame, yet almost none change. What a pass
  // left alone needs no second look until it or something below it moves or changes shape,
  // or until the rectangle it sits in changes: `syncMarked_` says the first (set up the
  // whole chain of rect transforms above), the rectangle it was last synced in the second.
  // New rect transforms come without marks, so the pass after one appears looks at all.
  inline static std::uint64_t elementsMade_ = 0;
  inline static bool passPlacing_ = false;
  mutable bool syncMarked_ = false;
  mutable bool passSynced_ = false;
  mutable Rect passParentRect_{};
  mutable std::uint64_t passElementsMade_ = 0;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Vector2 anchoredPosition_{};
  // The local position written by the last sync; a different one means someone moved the
  // transform directly. Unset until the first sync, which adopts the current local position.
  mutable bool synced_ = false;
  mutable Vector3 lastLocal_{};
};

}  // namespace engine
