#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/characters/BoosterType.h"
#include "game/characters/BoosterVisual.h"

// One on-screen booster entry (the entry's object carries its button). It keeps the minutes
// its next offer gives, saved under the kind's name, and counts down the running booster.
class Booster : public engine::Behaviour {
 public:
  static constexpr int kStartMinutes = 2;
  static constexpr int kMinutesStep = 2;
  // Declines stop growing the offer once it reaches this (a stored 11 still grows to 13).
  static constexpr int kGrowUpTo = 11;

  void Fields(engine::FieldVisitor& v) override;

  void LoadMinutes();
  // A declined offer makes the next one longer.
  void GrowDeclinedDuration();
  void StartBooster(float seconds);

  bool IsActive() const;
  void SetActiveState(bool active);
  engine::Button* button() const;
  const char* KindName() const;

  engine::Ref<BoosterVisual> _boosterVisual;
  BoosterType _boosterType = BoosterType::SpeedBooster;

  int offeredMinutes = kStartMinutes;
  bool declined = false;
  float remainingSeconds = 0.0f;
  engine::Event<Booster*> Ended;

 private:
  engine::Routine Countdown(float seconds);
  engine::RoutineHandle countdown_;
};
