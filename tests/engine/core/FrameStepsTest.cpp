#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

std::vector<std::string>* heard = nullptr;

struct Quiet : Behaviour {
  void OnEnable() override {}
};
struct Walker : Behaviour {
  void Update() override { heard->push_back("walker"); }
};
// Inherits its parent's Update.
struct Runner : Walker {};
// Overrides out of reach of outside code, as many components do.
class Follower : public Behaviour {
 protected:
  void LateUpdate() override { heard->push_back("follower"); }
};
struct Everything : Behaviour {
  void Update() override {}
  void LateUpdate() override {}
  void FixedUpdate() override {}
};
ENGINE_REGISTER_COMPONENT(Follower);

// Decided from the type at compile time, the same under any compiler.
static_assert(Behaviour::StepsOf<Behaviour>() == 0);
static_assert(Behaviour::StepsOf<Quiet>() == 0);
static_assert(Behaviour::StepsOf<Walker>() == kStepUpdate);
static_assert(Behaviour::StepsOf<Runner>() == kStepUpdate);
static_assert(Behaviour::StepsOf<Follower>() == kStepLateUpdate);
static_assert(Behaviour::StepsOf<Everything>() == kAllSteps);

TEST(FrameStepsTest, BehavioursTakePartInTheStepsTheirClassesOverride) {
  engine::testing::World world;
  std::vector<std::string> log;
  heard = &log;
  GameObject* go = world.Create();
  EXPECT_EQ(go->AddComponent<Quiet>()->steps(), 0);
  EXPECT_EQ(go->AddComponent<Runner>()->steps(), kStepUpdate);
  // Made by name, as scene loads and clones make them.
  const TypeRegistry::Entry* entry = TypeRegistry::Find("Follower");
  ASSERT_NE(entry, nullptr);
  auto* follower = static_cast<Behaviour*>(go->AddComponentInstance(entry->component()));
  EXPECT_EQ(follower->steps(), kStepLateUpdate);
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"walker", "follower"}));
  heard = nullptr;
}

}  // namespace
