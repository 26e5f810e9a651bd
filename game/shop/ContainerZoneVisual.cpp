/*
 * Writes a zone's number into its text label as plain digits; with no label set, SetCount does
 * nothing.
 */
#include "game/shop/ContainerZoneVisual.h"

#include <string>

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ContainerZoneVisual);

void ContainerZoneVisual::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_countText", _countText);
}

void ContainerZoneVisual::SetCount(int count) {
  if (engine::Text* text = _countText.get()) text->SetText(std::to_string(count));
}
