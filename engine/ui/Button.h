#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that raises `onClick` when the player presses and releases it (see EventSystem
// for what counts as a click). Handlers are added in code.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void Fields(FieldVisitor& v) override { Selectable::Fields(v); }
  void OnPointerClick(PointerEventData& eventData) override;
  // Raises onClick if the button is active and interactable.
  void Press();
};

}  // namespace engine
