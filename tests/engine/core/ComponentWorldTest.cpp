/*
 * Checks the per-type lists of live components: members stand in the order they joined, leave when
 * disabled, deactivated or destroyed, and belong to one engine, so nothing carries over into the
 * next.
 */
#include "engine/core/ComponentWorld.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

TEST(ComponentWorldTest, MembersFollowEnableAndActivationInJoinOrder) {
  engine::testing::World world;
  GameObject* a = world.Create("a");
  GameObject* b = world.Create("b");
  auto* pa = a->AddComponent<ParticleSystem>();
  auto* pb = b->AddComponent<ParticleSystem>();
  using Particles = ComponentWorld<ParticleSystem>;
  EXPECT_EQ(Particles::Live(), (std::vector<ParticleSystem*>{pa, pb}));
  a->SetActive(false);
  EXPECT_EQ(Particles::Live(), (std::vector<ParticleSystem*>{pb}));
  a->SetActive(true);
  pb->SetEnabled(false);
  EXPECT_EQ(Particles::Live(), (std::vector<ParticleSystem*>{pa}));
  Object::Destroy(a);
  // Destruction is carried out by the step. pb is still disabled, so the list ends up empty.
  world.Step();
  EXPECT_TRUE(Particles::Live().empty());
}

TEST(ComponentWorldTest, EachEngineStartsWithItsOwnEmptyWorlds) {
  {
    engine::testing::World first;
    first.Create("camera")->AddComponent<Camera>();
    ASSERT_NE(Camera::main(), nullptr);
  }
  EXPECT_TRUE(ComponentWorld<Camera>::Live().empty()) << "no engine, no members";
  engine::testing::World second;
  EXPECT_EQ(Camera::main(), nullptr);
  // Asking for the main camera above must not create the world as a side effect: it comes with the
  // first member.
  EXPECT_EQ(second.engine().FindSystem<ComponentWorld<Camera>>(), nullptr);
}

}  // namespace
