#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {

// What the player asks the character to do: walk along `move` (x to the right of the view,
// y away from it, length up to 1) and jump while `jump` is held.
class CharacterInput : public Behaviour {
 public:
  Vector2 move;
  bool jump = false;

  void Fields(FieldVisitor& v) override;
};

}  // namespace engine
