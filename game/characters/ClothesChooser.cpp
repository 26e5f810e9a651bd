/*
 * Switches off each listed piece, then switches on one random piece per list, so a repeated call
 * leaves nothing of the previous outfit showing.
 */
#include "game/characters/ClothesChooser.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ClothesChooser);

void ClothesChooser::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_shirts", _shirts);
  v.Field("_pants", _pants);
  v.Field("_shoes", _shoes);
}

void ClothesChooser::RandomizeOutfit() {
  for (auto* list : {&_shirts, &_pants, &_shoes}) {
    for (auto& piece : *list)
      if (piece) piece->SetActive(false);
    // An empty list has no index to draw.
    if (list->empty()) continue;
    auto& chosen =
        (*list)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
    if (chosen) chosen->SetActive(true);
  }
}
