/*
 * Follows a particle effect through playing, emitting, fading out and being cleared, counting in
 * frames of a 60 Hz test world. Emitting ends with the duration or a stop, while playing lasts
 * until the last particle has died, so the tests check the two states separately.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

ParticleSystem* Confetti(engine::testing::World& world, bool playOnAwake) {
  GameObject* go = world.Create("confetti");
  // Kept inactive while it is set up, so that activating it at the end finds playOnAwake and the
  // other settings already in place.
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->playOnAwake = playOnAwake;
  ps->looping = false;
  ps->duration = 1.0f;
  ps->startLifetime = 0.5f;
  ps->burstCount = 20;
  ps->rateOverTime = 30.0f;
  go->SetActive(true);
  return ps;
}

TEST(ParticleSystemTest, OneShotPlaysForItsDurationThenUntilTheLastParticleDies) {
  engine::testing::World world;
  ParticleSystem* ps = Confetti(world, false);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 20);  // the burst
  // 59 frames fall just short of the one-second duration; the 60th completes it.
  world.Step(59);
  EXPECT_TRUE(ps->isEmitting());
  world.Step(1);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // the last particles are still in the air
  EXPECT_GT(ps->particleCount(), 0);
  // A lifetime of 0.5 s is 30 frames, so 32 leave two to spare.
  world.Step(32);  // half a second after the last emission
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystemTest, PlayOnAwakeStopAndClear) {
  engine::testing::World world;
  ParticleSystem* ps = Confetti(world, true);
  EXPECT_TRUE(ps->isPlaying());
  world.Step(10);
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  // Longer than the 30 frames that a particle emitted just before the stop can live.
  world.Step(40);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  // Clearing also removes the burst that Play has just made, without waiting for a step.
  ps->Stop(true);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  ps->looping = true;
  ps->Play();
  // Five seconds, or five times the duration, so only looping can keep it emitting.
  world.Step(300);
  EXPECT_TRUE(ps->isEmitting());
  ps->gameObject()->SetActive(false);  // a pooled effect put away is silent and empty
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
}

}  // namespace
