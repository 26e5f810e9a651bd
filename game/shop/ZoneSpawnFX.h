#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

// The burst that marks the spot where a bought zone appears. A copy is made at the effector,
// plays its particles and removes itself.
class ZoneSpawnFX : public engine::Behaviour {
 public:
  engine::Ref<engine::ParticleSystem> _spawnFX;
  float _deleteTime = 2.0f;

  void Fields(engine::FieldVisitor& v) override;
  void PlaySpawnFX();
};
