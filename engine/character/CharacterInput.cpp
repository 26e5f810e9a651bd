/*
 * Registers the component and exposes its move and jump values as named fields.
 */
#include "engine/character/CharacterInput.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CharacterInput);

void CharacterInput::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("move", move);
  v.Field("jump", jump);
}

}  // namespace engine
