#pragma once

#include "engine/ui/Button.h"

// The buy button of a toy: an ordinary button that also buys when the finger rests on it for a
// moment and lifts, so a hesitant press is not lost.
class ToyBuyButton : public engine::Button {
 public:
  float holdThreshold = 0.3f;
  bool pressed = false;
  float heldTime = 0.0f;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
  void OnDisable() override;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 private:
  // The finger lifted over this button, and no scroll or drag took the press from it.
  bool ReleasedOverButton(const engine::PointerEventData& eventData) const;
};
