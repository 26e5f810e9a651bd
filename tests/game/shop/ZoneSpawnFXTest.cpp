/*
 * Plays a spawn effect and checks that it runs on a copy parented to the effect object, which then
 * removes itself and leaves the template burst alone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/World.h"
#include "game/shop/ZoneSpawnFX.h"

namespace {

TEST(ZoneSpawnFXTest, PlaysACopyOfTheBurstThenRemovesItself) {
  engine::testing::World world;
  auto* burstTemplate = world.Create("Burst");
  burstTemplate->AddComponent<engine::ParticleSystem>();
  auto* fx = world.Create("SpawnFX")->AddComponent<ZoneSpawnFX>();
  fx->_spawnFX.Reset(burstTemplate->GetComponent<engine::ParticleSystem>());
  fx->_deleteTime = 1.0f;
  // Held as a Ref so that the destruction can be seen afterwards.
  engine::Ref<engine::GameObject> fxObject(fx->gameObject());

  fx->PlaySpawnFX();
  ASSERT_EQ(fxObject->transform()->childCount(), 1);
  EXPECT_NE(fxObject->transform()->GetChild(0)->gameObject(), burstTemplate);
  world.RunFor(0.9f);
  EXPECT_TRUE(fxObject);
  // 0.9 + 0.2 = 1.1 s, just past the delete time of 1.0 s.
  world.RunFor(0.2f);
  EXPECT_FALSE(fxObject);
  EXPECT_TRUE(burstTemplate->IsAlive());
}

}  // namespace
