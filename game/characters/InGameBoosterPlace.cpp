/*
 * Exposes a spot's area number as a field; isOccupied is left out as run-time state.
 */
#include "game/characters/InGameBoosterPlace.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(InGameBoosterPlace);

void InGameBoosterPlace::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_areaNumber", _areaNumber);
}
