#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Clips everything below it to its own rectangle: parts outside are neither drawn nor hit
// (the viewport of a scroll list).
class RectMask2D : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override { Behaviour::Fields(v); }
};

}  // namespace engine
