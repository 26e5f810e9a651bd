#pragma once

#include "engine/core/Ref.h"
#include "game/framework/ParticleSystemController.h"

// One playing copy of an effect and how long it has played.
class ActiveEffect {
 public:
  explicit ActiveEffect(ParticleSystemController* controller) : controller_(controller) {}

  void AddTime(float dt) { elapsed_ += dt; }
  float ElapsedTime() const { return elapsed_; }
  ParticleSystemController* Controller() const { return controller_.get(); }

 private:
  float elapsed_ = 0.0f;
  engine::Ref<ParticleSystemController> controller_;
};
