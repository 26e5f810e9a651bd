#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"

// Tells a tap on a toy from a drag that scrolls the toy list: only a release close to where
// the finger went down is a tap.
//
// The toy area also passes drags on to the scroll view above it. Left to the scroll view, a
// drag would take the press away at the drag threshold and the release position would never
// reach this component; passing it on keeps the press here, so the release is measured where
// the finger really lifts.
class ToyButtonMover : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
 public:
  // A release this far (screen units) from the press or further is a drag.
  static constexpr float TapDistance = 35.0f;

  engine::Event<> tapped;
  engine::Vector2 pressPosition;

  void Fields(engine::FieldVisitor& v) override { Behaviour::Fields(v); }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
};
