#pragma once

#include "engine/core/Ref.h"

// What the shop floor asks of the booster offers: whether every booster is running, the gate
// in front of some interstitial ads, and what customers multiply their price by. The booster
// offers publish themselves as Instance; while a scene has none, no booster runs.
class IBoostersState {
 public:
  virtual ~IBoostersState() = default;
  virtual bool AllActive() const = 0;
  // 2 while the money booster runs, else 1.
  virtual float MoneyMultiplier() const = 0;

  static engine::Ref<IBoostersState> Instance;
  // False while no booster offers exist.
  static bool AllBoostersActive() {
    IBoostersState* state = Instance.get();
    return state && state->AllActive();
  }
  // 1 while no booster offers exist.
  static float MoneyMultiplierNow() {
    IBoostersState* state = Instance.get();
    return state ? state->MoneyMultiplier() : 1.0f;
  }
};
