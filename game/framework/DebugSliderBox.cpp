/*
 * Mirrors a slider's value in a label: Start subscribes to later changes and writes the current
 * value once itself.
 */
#include "game/framework/DebugSliderBox.h"

#include <charconv>

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(DebugSliderBox);

void DebugSliderBox::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("slider", slider);
  v.Field("valueText", valueText);
}

std::string DebugSliderBox::FormatValue(float value) {
  char buf[32];
  // Without a precision argument to_chars writes the shortest round-trip form and no terminator,
  // so r.ptr marks the end.
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

void DebugSliderBox::Start() {
  if (!slider) return;
  slider->onValueChanged.Add(this, &DebugSliderBox::Show);
  Show(slider->value());
}

void DebugSliderBox::Show(float value) {
  if (valueText) valueText->SetText(FormatValue(value));
}
