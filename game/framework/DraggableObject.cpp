/*
 * Moves a user-interface rectangle by the delta of each drag event and shows the hold through a
 * canvas group's alpha, 0.5 from press to release. Without a canvas group the dragging still
 * works.
 */
#include "game/framework/DraggableObject.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

ENGINE_REGISTER_COMPONENT(DraggableObject);

void DraggableObject::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("canvasGroup", canvasGroup);
}

void DraggableObject::Start() {
  // The cast gives null on an object with a plain transform, and OnDrag then moves nothing.
  rect_.Reset(dynamic_cast<engine::RectTransform*>(transform()));
}

void DraggableObject::OnPointerDown(engine::PointerEventData&) {
  if (canvasGroup) canvasGroup->SetAlpha(0.5f);
}

void DraggableObject::OnDrag(engine::PointerEventData& eventData) {
  if (rect_) rect_->SetAnchoredPosition(rect_->anchoredPosition() + eventData.delta);
}

void DraggableObject::OnPointerUp(engine::PointerEventData&) {
  if (canvasGroup) canvasGroup->SetAlpha(1.0f);
}
