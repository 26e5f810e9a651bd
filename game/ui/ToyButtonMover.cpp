/*
 * Turns a press and release on the toy picture into the tapped event, and hands drag events to the
 * objects above. The press position stored by OnPointerDown is what OnPointerUp measures against.
 */
#include "game/ui/ToyButtonMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

ENGINE_REGISTER_COMPONENT(ToyButtonMover);

namespace {
// The nearest object above the toy area that takes this kind of drag event (the scroll view).
template <class I>
void PassUp(engine::GameObject* self, engine::PointerEventData& data,
            void (I::*fn)(engine::PointerEventData&)) {
  // The search starts at the parent because this component handles the same drag events; starting
  // here would find it again.
  engine::Transform* parent = self->transform()->parent();
  if (parent) engine::EventSystem::ExecuteHierarchy<I>(parent->gameObject(), data, fn);
}
}  // namespace

void ToyButtonMover::OnPointerDown(engine::PointerEventData& eventData) {
  pressPosition = eventData.position;
}

void ToyButtonMover::OnPointerUp(engine::PointerEventData& eventData) {
  // Only the two end points count: from (100, 100) to (120, 120) is about 28.3 and taps, to (130,
  // 120) is about 36.1 and does not.
  if ((eventData.position - pressPosition).magnitude() < TapDistance) tapped.Invoke();
}

void ToyButtonMover::OnBeginDrag(engine::PointerEventData& eventData) {
  PassUp<engine::IBeginDragHandler>(gameObject(), eventData, &engine::IBeginDragHandler::OnBeginDrag);
}

void ToyButtonMover::OnDrag(engine::PointerEventData& eventData) {
  PassUp<engine::IDragHandler>(gameObject(), eventData, &engine::IDragHandler::OnDrag);
}

void ToyButtonMover::OnEndDrag(engine::PointerEventData& eventData) {
  PassUp<engine::IEndDragHandler>(gameObject(), eventData, &engine::IEndDragHandler::OnEndDrag);
}
