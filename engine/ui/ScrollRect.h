#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class ScrollMovementType { Unrestricted, Clamped };

template <>
struct EnumInfo<ScrollMovementType> {
  static std::span<const EnumEntry> Entries();
};

// A scrollable view: dragging moves `content` (normally a child of `viewport` with a vertical
// layout group and a content size fitter) under the finger, along the enabled axes. Clamped
// movement keeps the content covering the viewport (or at its top when it is smaller). After
// a release the content glides on and slows down when `inertia` is on (in real time, so a
// paused game still scrolls). Put a RectMask2D on the viewport to clip the items.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // this object's rectangle when unset
  bool horizontal = false;
  bool vertical = true;
  ScrollMovementType movementType = ScrollMovementType::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the speed left after one second

  void Fields(FieldVisitor& v) override;
  void OnDisable() override;
  void LateUpdate() override;

  // A press on a gliding list catches it: the list stops and the press clicks nothing.
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  Vector2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }
  // 0 at the bottom of the content, 1 at its top.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float n);

 private:
  RectTransform* view() const;
  // The content's bounds in the viewport's local space.
  Rect ContentBounds() const;
  // How far the content must move to respect the clamping.
  Vector2 ClampOffset(Vector2 position) const;
  bool LocalPointer(Vector2 screenPoint, Vector2& local) const;
  void MoveContent(Vector2 position);

  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 velocity_;
  Vector2 prevPosition_;
};

}  // namespace engine
