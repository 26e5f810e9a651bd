#pragma once

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "game/framework/PooledObject.h"

// An effect template for the particle manager: the system to start and how long a copy stays
// out of its pool.
class ParticleSystemController : public PooledObject {
 public:
  void Fields(engine::FieldVisitor& v) override;
  float ReleaseTime() const { return releaseTime; }

  engine::Ref<engine::ParticleSystem> ps;
  float releaseTime = 3.0f;
};
