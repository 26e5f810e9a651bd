#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

// Tints of a selectable's target graphic for its states. A touch screen has no hover, so
// only normal, pressed and disabled show.
struct ColorBlock {
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  void Fields(FieldVisitor& v) {
    v.Field("normalColor", normalColor);
    v.Field("pressedColor", pressedColor);
    v.Field("disabledColor", disabledColor);
  }
};

enum class SelectableTransition { None, ColorTint };

template <>
struct EnumInfo<SelectableTransition> {
  static std::span<const EnumEntry> Entries();
};

// Base of the controls the player presses (buttons, sliders): the interactable flag, which
// canvas groups above can also switch off, and the tint of the target graphic for the
// current state. The tint follows the state at once.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  ~Selectable() override;
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* g);
  SelectableTransition transition() const { return transition_; }
  void SetTransition(SelectableTransition t);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c);

  // Its own flag and every canvas group above allow interaction.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

  // Puts the target graphic's tint in line with the state.
  void RefreshTint();
  // For every enabled selectable: canvas groups change without telling anyone.
  static void RefreshAll();

 private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  SelectableTransition transition_ = SelectableTransition::ColorTint;
  ColorBlock colors_;
  bool pressed_ = false;
  // The canvas groups' say, as it was for the recorded versions of the groups and the
  // hierarchy: every selectable asks each frame, and groups rarely change.
  mutable bool groupInteractable_ = true;
  mutable std::uint64_t groupVersion_ = 0;
  mutable std::uint64_t groupHierarchy_ = 0;
};

}  // namespace engine
