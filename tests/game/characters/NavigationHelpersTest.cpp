#include <gtest/gtest.h>

#include "engine/character/CharacterInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"
#include "game/characters/InvisibleJumper.h"
#include "game/characters/NavMeshObstacleSwitcher.h"

namespace {

struct JumpVolume {
  explicit JumpVolume(engine::testing::World& w) : world(w) {
    auto* go = w.Create("Jumper");
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    trigger = go->AddComponent<LayerTrigger>();
    trigger->layers.value = ~0;
    trigger->trigger = box;
    jumper = go->AddComponent<InvisibleJumper>();
    jumper->_layerTrigger.Reset(trigger);
    jumper->OnEnable();  // added after the object woke: hook up as the scene would
  }
  engine::GameObject* Walker(bool withInput) {
    auto* go = world.Create(withInput ? "Player" : "Bot");
    go->transform()->SetPosition({-5, 0, 0});
    go->AddComponent<engine::CapsuleCollider>()->radius = 0.3f;
    go->AddComponent<engine::Rigidbody>();
    if (withInput) input = go->AddComponent<engine::CharacterInput>();
    return go;
  }
  void MoveTo(engine::GameObject* go, float x) {
    go->transform()->SetPosition({x, 0, 0});
    world.Step(3);
  }
  engine::testing::World& world;
  LayerTrigger* trigger = nullptr;
  InvisibleJumper* jumper = nullptr;
  engine::CharacterInput* input = nullptr;
};

// Inside the volume the character jumps; leaving ends it, also when the jumper was switched off
// (and on again, which adds a second exit handler) while the character was inside; a body
// without the input component goes through untouched.
TEST(NavigationHelpersTest, JumperHoldsJumpWhileInside) {
  engine::testing::World world;
  JumpVolume volume(world);
  world.Step();
  auto* bot = volume.Walker(false);
  volume.MoveTo(bot, 0);
  volume.MoveTo(bot, 5);
  auto* player = volume.Walker(true);
  volume.MoveTo(player, 0);
  EXPECT_TRUE(volume.input->jump);
  world.RunFor(2.0f);
  EXPECT_TRUE(volume.input->jump) << "held for as long as it stays";
  volume.MoveTo(player, 5);
  EXPECT_FALSE(volume.input->jump);

  volume.MoveTo(player, 0);
  volume.jumper->SetEnabled(false);
  volume.jumper->SetEnabled(true);
  volume.MoveTo(player, 5);
  EXPECT_FALSE(volume.input->jump);
  volume.jumper->SetEnabled(false);
  volume.MoveTo(player, 0);
  EXPECT_FALSE(volume.input->jump) << "a switched-off jumper starts no jump";
}

// Carving comes on after the delay in real time, even with the game paused, and not before.
TEST(NavigationHelpersTest, ObstacleCarvesAfterRealTimeDelay) {
  engine::testing::World world;
  engine::Time::timeScale = 0.0f;
  auto* go = world.Create("Crate");
  auto* obstacle = go->AddComponent<engine::NavMeshObstacle>();
  auto* switcher = go->AddComponent<NavMeshObstacleSwitcher>();
  EXPECT_EQ(switcher->obstacle(), obstacle);
  world.RunFor(1.9f);
  EXPECT_FALSE(obstacle->carving);
  world.RunFor(0.2f);
  EXPECT_TRUE(obstacle->carving);
  engine::Time::timeScale = 1.0f;
}

}  // namespace
