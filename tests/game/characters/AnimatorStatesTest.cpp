/*
 * Checks how a character's walk and carry flags reach its animator. Two characters load the same
 * animator controller, but only one has a navigation agent wired in, so a single run compares an
 * agent driving the walk flag with plain calls driving it. The test then follows the flags into
 * the state machine by reading the name of the state it settles in.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Resources.h"
#include "engine/testing/World.h"
#include "game/characters/AnimatorStates.h"

namespace {

struct Character {
  explicit Character(const char* name) {
    auto* go = engine::GameObject::Create(name);
    animator = go->AddComponent<engine::Animator>();
    animator->SetController(engine::Resources::Load<engine::AnimatorController>("animation/PlayerAnimator"));
    states = go->AddComponent<AnimatorStates>();
    states->_animator.Reset(animator);
  }
  engine::Animator* animator = nullptr;
  AnimatorStates* states = nullptr;
};

// The characters' walk and carry pose on the shop's character machine: an agent walks while it
// moves and stands once it has arrived; one without an agent walks only when told.
TEST(AnimatorStatesTest, AnAgentWalksWhileItMovesAndOthersWalkOnlyWhenTold) {
  engine::testing::World world;
  auto* floor = world.Create("Floor");
  floor->transform()->SetPosition({0, -0.5f, 0});
  // Centred at y = -0.5 and one unit thick, the box has its top at y = 0, the height of the
  // agent's destination.
  floor->AddComponent<engine::BoxCollider>()->size = {20, 1, 20};
  floor->AddComponent<engine::NavMeshSurface>();

  Character customer("Customer");
  auto* agent = customer.animator->gameObject()->AddComponent<engine::NavMeshAgent>();
  // Wiring in the agent hands the customer's walk flag to its movement; the player's reference
  // stays unset, so SetWalk decides there.
  customer.states->_navMeshAgent.Reset(agent);
  Character player("Player");
  world.Step();
  ASSERT_TRUE(agent->SetDestination({0, 0, 4}));
  world.RunFor(0.5f);
  EXPECT_TRUE(customer.animator->GetBool(AnimatorStates::WALK));
  EXPECT_FALSE(player.animator->GetBool(AnimatorStates::WALK));
  world.RunFor(6.0f);
  EXPECT_FALSE(customer.animator->GetBool(AnimatorStates::WALK)) << "arrived";

  player.states->SetWalk(true);
  player.states->SetHold(true);
  world.RunFor(0.2f);
  EXPECT_TRUE(player.animator->GetBool(AnimatorStates::WALK)) << "nothing overrides the owner's walk";
  EXPECT_TRUE(player.animator->GetBool(AnimatorStates::HOLD));
  // Both flags together select one combined state, and clearing both must lead back to Idle within
  // two steps.
  EXPECT_EQ(player.animator->currentStateName(), "HoldWalk");
  player.states->SetHold(false);
  player.states->SetWalk(false);
  world.Step(2);
  EXPECT_EQ(player.animator->currentStateName(), "Idle");
}

}  // namespace
