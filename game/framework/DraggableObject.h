#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

// A user-interface element the player can drag around; it dims to half while held. The drag
// moves it by the pointer's screen movement, whatever the canvas scale.
class DraggableObject : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  engine::Ref<engine::CanvasGroup> canvasGroup;

 private:
  engine::Ref<engine::RectTransform> rect_;
};
