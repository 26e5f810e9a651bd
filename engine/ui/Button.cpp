/*
 * Raises onClick from a pointer click or a direct Press, both under the same conditions.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) {
  Press();
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
