/*
 * Works out an element's rectangle from its parent's and keeps the anchored position and the
 * transform's local position in agreement. Anchored-position reads and the setters go through
 * SyncIn, which first adopts a direct move of the local position, then writes the local position
 * that the anchored one asks for. SyncTree does this for a whole tree, skipping branches without
 * marks. Setters that change a rectangle's shape also call GeometryChanged, which makes remembered
 * rectangles stale and marks the element and its ancestors.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/SameBits.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_TRANSFORM(RectTransform);

RectTransform::RectTransform() {
  hearsOwnMoves_ = true;
  ++elementsMade_;
}

void RectTransform::OwnPoseChanged() {
  // The pass's own placing changes nothing it has to look at again.
  if (!passPlacing_) MarkForSync();
}

void RectTransform::MarkForSync() const {
  syncMarked_ = true;
  // Up to the first element already marked: everything above a marked element is marked.
  for (const Transform* t = parent(); t; t = t->parent()) {
    auto* r = ComponentCast<const RectTransform>(t);
    if (!r) continue;
    if (r->syncMarked_) return;
    r->syncMarked_ = true;
  }
}

void RectTransform::Fields(FieldVisitor& v) {
  Transform::Fields(v);
  Sync();
  v.Field("anchorMin", anchorMin_);
  v.Field("anchorMax", anchorMax_);
  v.Field("pivot", pivot_);
  v.Field("sizeDelta", sizeDelta_);
  v.Field("anchoredPosition", anchoredPosition_);
  GeometryChanged();
  // What was just read is the truth: the next sync places the local position from it.
  synced_ = true;
  lastLocal_ = localPosition();
}

Rect RectTransform::parentRect() const {
  auto* p = ComponentCast<const RectTransform>(parent());
  return p ? p->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
  return AnchorReferenceIn(parentRect());
}

Vector2 RectTransform::AnchorReferenceIn(const Rect& pr) const {
  // With anchors 0 to 0.5 and pivot 0.5 the fraction is 0.25; in a parent reaching from -200 to
  // 200 the reference is -100.
  Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return pr.min() + Vector2::Scale(pr.size(), a);
}

Rect RectTransform::rect() const {
  const std::uint64_t hierarchy = GameObject::hierarchyVersion();
  // The element's own counter starts at 0 and the shared one at 1, so the first call computes.
  // Positions are no part of the key because rectangles do not depend on them.
  if (rectGeometry_ != geometryVersion_ || rectHierarchy_ != hierarchy) {
    rect_ = RectIn(parentRect());
    rectGeometry_ = geometryVersion_;
    rectHierarchy_ = hierarchy;
  }
  return rect_;
}

Rect RectTransform::RectIn(const Rect& pr) const {
  // A parent 400 wide, anchors 0 to 1 and a size delta of -20 give 380; with pivot 0.5 that runs
  // from -190 to 190.
  Vector2 size = Vector2::Scale(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  Vector2 mn = -Vector2::Scale(pivot_, size);
  return {mn.x, mn.y, size.x, size.y};
}

void RectTransform::Sync() const {
  SyncIn(parentRect());
}

void RectTransform::SyncIn(const Rect& pr) const {
  Vector3 lp = localPosition();
  Vector2 ref = AnchorReferenceIn(pr);
  if (!synced_ || !(lp == lastLocal_)) {
    anchoredPosition_ = Vector2{lp.x, lp.y} - ref;
    synced_ = true;
  }
  Vector3 want{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z};
  if (!(want == lp)) const_cast<RectTransform*>(this)->SetLocalPosition(want);
  lastLocal_ = want;
}

void RectTransform::SyncChain() const {
  std::vector<const RectTransform*> chain;
  for (const Transform* t = this; t; t = t->parent())
    if (auto* r = ComponentCast<const RectTransform>(t)) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

namespace {
// `rect` is t's own rectangle when t is a rect transform, else empty: what t's children see
// as their parent's.
template <class SyncTree>
void SyncBelow(const Transform* t, const Rect& rect, const SyncTree& syncTree) {
  for (const Transform* c : t->children()) {
    if (auto* r = ComponentCast<const RectTransform>(c))
      syncTree(*r, rect);
    else
      SyncBelow(c, Rect{}, syncTree);
  }
}
}  // namespace

void RectTransform::SyncTree() const {
  // The remembered count starts at 0 while the constructor has already raised the shared one, so
  // the first pass from an element looks at everything.
  const bool all = passElementsMade_ != elementsMade_;
  passElementsMade_ = elementsMade_;
  SyncTreeIn(parentRect(), all);
}

void RectTransform::SyncTreeIn(const Rect& pr, bool all) const {
  // Returning here drops the whole branch. That holds because a mark below would also have marked
  // this element, and the same parent rectangle with unchanged anchors, pivot and size gives the
  // children the same rectangle as before.
  if (!all && !syncMarked_ && passSynced_ && SameBits(pr, passParentRect_)) return;
  passPlacing_ = true;
  SyncIn(pr);
  passPlacing_ = false;
  syncMarked_ = false;
  passSynced_ = true;
  passParentRect_ = pr;
  SyncBelow(this, RectIn(pr), [all](const RectTransform& r, const Rect& rect) { r.SyncTreeIn(rect, all); });
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  // The parent's rectangle stays as it is: worked out once for both syncs.
  const Rect pr = parentRect();
  // Takes in a pending direct move first; otherwise the second sync would find the local position
  // changed and overwrite the new anchored position from it.
  SyncIn(pr);
  anchoredPosition_ = p;
  // Not GeometryChanged: moving an element alters no rectangle, so the remembered ones stay valid.
  MarkForSync();
  SyncIn(pr);
}

void RectTransform::SetAnchorMin(Vector2 a) {
  SetAnchors(a, anchorMax_);
}
void RectTransform::SetAnchorMax(Vector2 a) {
  SetAnchors(anchorMin_, a);
}

// Layout sets the same values frame after frame: an unchanged value leaves every remembered
// rectangle as it is (a sync is all it does).
void RectTransform::SetAnchors(Vector2 mn, Vector2 mx) {
  const Rect pr = parentRect();
  // Has to run under the old anchors, so that a pending direct move is measured from the old
  // reference point.
  SyncIn(pr);
  if (SameBits(anchorMin_, mn) && SameBits(anchorMax_, mx)) return;
  anchorMin_ = mn;
  anchorMax_ = mx;
  GeometryChanged();
  SyncIn(pr);
}

void RectTransform::SetPivot(Vector2 p) {
  const Rect pr = parentRect();
  SyncIn(pr);
  if (SameBits(pivot_, p)) return;
  pivot_ = p;
  GeometryChanged();
  SyncIn(pr);
}

void RectTransform::SetSizeDelta(Vector2 s) {
  const Rect pr = parentRect();
  SyncIn(pr);
  if (SameBits(sizeDelta_, s)) return;
  sizeDelta_ = s;
  GeometryChanged();
  SyncIn(pr);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Rect pr = parentRect();
  Vector2 s = sizeDelta_;
  // Solves size = parent * span + delta for the delta: parent 400, span 1 and size 300 give -100.
  if (axis == 0)
    s.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
  else
    s.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(s);
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 o) {
  // offsetMin() syncs, so the anchored position read below is current. Raising the offset by 10 at
  // pivot 0.5 shrinks the size by 10 and moves the pivot by 5, which leaves offsetMax where it
  // was.
  Vector2 d = o - offsetMin();
  sizeDelta_ -= d;
  GeometryChanged();
  SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(d, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 o) {
  Vector2 d = o - offsetMax();
  sizeDelta_ += d;
  GeometryChanged();
  SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(d, pivot_));
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  SyncChain();
  auto c = GetLocalCorners();
  for (auto& p : c) p = TransformPoint(p);
  return c;
}

}  // namespace engine
