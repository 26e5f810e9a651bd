#pragma once

#include "engine/core/Behaviour.h"

// A spot of the shop floor where a floor booster may lie, in one area.
class InGameBoosterPlace : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;

  int _areaNumber = 1;
  bool isOccupied = false;
};
