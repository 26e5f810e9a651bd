/*
 * Exercises the particle manager from registering a template, through playing pooled copies, to
 * handing finished ones back. Registering fills a pool of five copies under the spawn point,
 * playing moves one into the active list, and releasing returns it. Some tests call
 * ReleaseFinished with a chosen time step to control it exactly; the last one lets the world step
 * do it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "game/framework/ParticleSystemManager.h"

namespace {

class ParticleEffectsTest : public ::testing::Test {
 protected:
  ParticleEffectsTest() {
    manager = world.Create("Particles")->AddComponent<ParticleSystemManager>();
    // The spawn point is assigned before Init and is where the pooled copies are parented.
    manager->_particlesSpawnPoint.Reset(world.Create("Spawn")->transform());
    manager->Init();
  }
  ParticleSystemController* MakeTemplate(const char* name, float releaseTime) {
    auto* go = world.Create(name);
    // The template is inactive and does not play on awake, so an effect that runs must be a copy.
    go->SetActive(false);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    auto* c = go->AddComponent<ParticleSystemController>();
    c->ps.Reset(ps);
    c->releaseTime = releaseTime;
    return c;
  }
  engine::testing::World world;
  ParticleSystemManager* manager = nullptr;
};

TEST_F(ParticleEffectsTest, RegisterMakesOnePoolPerTemplate) {
  auto* puff = MakeTemplate("Puff", 1.0f);
  manager->RegisterEffect(puff);
  manager->RegisterEffect(puff);
  // A second registration of the same template must add nothing: five children, not ten.
  EXPECT_EQ(manager->_particlesSpawnPoint->childCount(), 5);
  EXPECT_EQ(manager->PoolOf(puff)->freeCount(), 5);
}

TEST_F(ParticleEffectsTest, PlayPlacesAndStartsACopy) {
  auto* puff = MakeTemplate("Puff", 1.0f);
  manager->RegisterEffect(puff);
  manager->PlayEffect(puff, SpawnPose{{1, 2, 3}, engine::Quaternion::Euler(0, 90, 0)});
  // Fatal on failure, because the next line indexes the first entry.
  ASSERT_EQ(manager->activeEffects().size(), 1u);
  ParticleSystemController* copy = manager->activeEffects()[0].Controller();
  EXPECT_NE(copy, puff);
  EXPECT_TRUE(copy->gameObject()->activeSelf());
  EXPECT_TRUE(copy->ps->isPlaying());
  EXPECT_NEAR(copy->transform()->position().y, 2.0f, 1e-5f);
  // A yaw of 90 degrees turns forward from +z to +x, which shows that the rotation is applied
  // along with the position.
  EXPECT_NEAR(copy->transform()->forward().x, 1.0f, 1e-5f);
}

TEST_F(ParticleEffectsTest, UnregisteredTemplateIsNamed) {
  auto* spark = MakeTemplate("Spark", 1.0f);
  try {
    manager->PlayEffect(spark, {});
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Particle System Controller \"Spark\" is not registered");
  }
  // The failed call must not leave a half-made entry in the active list.
  EXPECT_TRUE(manager->activeEffects().empty());
}

TEST_F(ParticleEffectsTest, OneReleasePerFrameOldestFirst) {
  auto* puff = MakeTemplate("Puff", 0.05f);
  manager->RegisterEffect(puff);
  manager->PlayEffect(puff, {});
  manager->PlayEffect(puff, {});
  manager->PlayEffect(puff, {});
  auto* first = manager->activeEffects()[0].Controller();
  auto* second = manager->activeEffects()[1].Controller();
  // 0.1 exceeds the release time of 0.05 for all three entries, yet one call lets only the oldest
  // go.
  manager->ReleaseFinished(0.1f);
  ASSERT_EQ(manager->activeEffects().size(), 2u);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->transform()->parent(), manager->_particlesSpawnPoint.get());
  EXPECT_EQ(manager->activeEffects()[0].Controller(), second);
  // The entries after a released one did not gain that frame's time.
  EXPECT_FLOAT_EQ(manager->activeEffects()[0].ElapsedTime(), 0.0f);
  manager->ReleaseFinished(0.1f);
  EXPECT_EQ(manager->activeEffects().size(), 1u);
  manager->ReleaseFinished(0.1f);
  EXPECT_TRUE(manager->activeEffects().empty());
  manager->ReleaseFinished(0.1f);  // nothing left: nothing happens
}

TEST_F(ParticleEffectsTest, ZeroReleaseTimeGoesInTheFirstFrameStep) {
  auto* puff = MakeTemplate("Puff", 0.0f);
  manager->RegisterEffect(puff);
  manager->PlayEffect(puff, {});
  // A release time of zero is already reached in the first step, so the copy is back and the pool
  // is full again.
  world.Step();
  EXPECT_TRUE(manager->activeEffects().empty());
  EXPECT_EQ(manager->PoolOf(puff)->freeCount(), 5);
}

}  // namespace
