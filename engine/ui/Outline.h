#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

// A shadow drawn at (±x, ±y) of `effectDistance` around the graphic, so it rims it.
class Outline : public Shadow {
 public:
  bool isOutline() const override { return true; }
};

}  // namespace engine
