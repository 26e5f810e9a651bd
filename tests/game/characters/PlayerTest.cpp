/*
 * Tests the player's avatar as its root composes it: saved money, speed and stack capacity, timed
 * boosts, and the flight of picked-up items. Each test makes a World first, then a PlayerRig, and
 * calls Compose before it uses the player's wallet, motor or stack. Input then goes in through the
 * stack, the motor or the input component, and the frames the world runs move timers and flights
 * on. Results are read back from the controller, the animator and the item stack.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/testing/World.h"
#include "game/characters/AnimatorStates.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerCompositeRoot.h"
#include "game/characters/PlayerMotor.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/framework/TemplatePool.h"
#include "game/shop/Money.h"
#include "game/shop/MovingItems.h"
#include "game/shop/PlayerItemStack.h"
#include "game/shop/Wallet.h"

namespace {

// The avatar as the shop scene builds it, composed by its root: 100 stack slots, a money
// point, the character's animator, and the flight service.
struct PlayerRig {
  // Wires the avatar and its root but does not compose them, so a test can still write a save or
  // check the state before the player exists. The three start values are handed to the root; a
  // saved balance takes the place of the first.
  explicit PlayerRig(int startMoney = 100, float startSpeed = 5.0f, int startStack = 12) {
    auto* go = engine::GameObject::Create("Player");
    go->AddComponent<engine::CharacterController>();
    input = go->AddComponent<engine::CharacterInput>();
    controller = go->AddComponent<engine::ThirdPersonController>();
    player = go->AddComponent<Player>();
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(engine::Resources::Load<engine::AnimatorController>("animation/PlayerAnimator"));
    animation = go->AddComponent<AnimatorStates>();
    animation->_animator.Reset(animator);
    moneyPoint = engine::GameObject::Create("MoneyPoint", go->transform())->transform();
    moneyPoint->SetLocalPosition({0, 1.1f, 0.3f});
    player->_pointerToGetMoney.Reset(moneyPoint);
    flights = engine::GameObject::Create("Flights")->AddComponent<MovingItems>();
    flights->InitMovingItems();

    root = engine::GameObject::Create("PlayerRoot")->AddComponent<PlayerCompositeRoot>();
    // Stays off until Compose has run ComposeRoot, so the root is not enabled while its references
    // are still being filled in.
    root->SetEnabled(false);
    root->_starterAssets.Reset(input);
    root->_thirdPersonController.Reset(controller);
    root->_playerAnimation.Reset(animation);
    root->_player.Reset(player);
    root->_movingItems.Reset(flights);
    // Slot i sits at height 0.85 + 0.3 * i, so slot 0 is at 0.85 and slot 99 at 30.55. The hundred
    // slots match the capacity that a stack boost gives.
    for (int i = 0; i < 100; ++i) {
      auto* slot = engine::GameObject::Create("Slot" + std::to_string(i), go->transform())->transform();
      slot->SetLocalPosition({0, 0.85f + 0.3f * static_cast<float>(i), 0.55f});
      root->_places.emplace_back(slot);
    }
    root->_startMoney = startMoney;
    root->_startSpeed = startSpeed;
    root->_startStack = startStack;
  }
  void Compose() {
    root->ComposeRoot();
    root->SetEnabled(true);
  }
  // Reads the flag from the animator itself, so it shows what the carry pose really gets.
  bool Holding() const { return animation->_animator->GetBool(AnimatorStates::HOLD); }
  Item* Toy(const std::string& name = "Toy") {
    auto* item = engine::GameObject::Create(name)->AddComponent<Item>();
    item->_portableType = PortableType::YellowToy;
    return item;
  }

  engine::CharacterInput* input = nullptr;
  engine::ThirdPersonController* controller = nullptr;
  Player* player = nullptr;
  AnimatorStates* animation = nullptr;
  engine::Transform* moneyPoint = nullptr;
  MovingItems* flights = nullptr;
  PlayerCompositeRoot* root = nullptr;
};

TEST(PlayerTest, StartMoneyIsTakenOnlyWhenNothingIsSaved) {
  struct Case {
    const char* what;
    // A saved 0 has to differ from no save: a player who has spent everything must not be given
    // the start money again.
    int saved;  // -1: nothing saved
    int expected;
  };
  for (Case c :
       {Case{"a fresh install", -1, 100}, Case{"a saved 0", 0, 0}, Case{"a saved balance", 250, 250}}) {
    SCOPED_TRACE(c.what);
    // A new world for each case lets the check below find no player left from the case before.
    engine::testing::World world;
    if (c.saved >= 0) SaveWriter::SetPlayerMoney(c.saved);
    PlayerRig rig(100);
    EXPECT_FALSE(Player::Instance) << "the player is reached only once its root has made it";
    rig.Compose();
    ASSERT_EQ(Player::Instance.get(), rig.player);
    EXPECT_EQ(rig.player->GetMoney(), c.expected);
    // Composing writes the balance it settled on back into the root's field, so 100 becomes 250
    // when 250 was saved.
    EXPECT_EQ(rig.root->_startMoney, c.expected);
    ASSERT_NE(rig.player->itemStack(), nullptr);
    // Stack and player share one wallet, which is why a bill taken by the stack shows up in
    // GetMoney.
    EXPECT_EQ(&rig.player->itemStack()->wallet(), rig.player->wallet());
    EXPECT_EQ(rig.player->itemStack()->Capacity(), 12);
    EXPECT_FLOAT_EQ(rig.controller->moveSpeed, 5.0f);
  }
}

TEST(PlayerTest, MoneyChangesReachTheListenersAndIdleFollowsTheInput) {
  engine::testing::World world;
  PlayerRig rig(0);
  rig.Compose();
  std::vector<int> heard;
  auto listening = rig.player->MoneyChanged.AddLambda([&heard](int b) { heard.push_back(b); });
  rig.player->wallet()->AddMoney(1234);
  ASSERT_TRUE(rig.player->wallet()->TrySpend(34, false));
  // Listeners get the new balance and not the difference: 1234 - 34 = 1200.
  EXPECT_EQ(heard, (std::vector<int>{1234, 1200}));
  EXPECT_EQ(rig.player->GetMoney(), 1200);

  EXPECT_TRUE(rig.player->IsIdle());
  rig.input->move = {0.0f, 0.1f};
  EXPECT_FALSE(rig.player->IsIdle()) << "a tilt of 0.1 walks";
  // The axes add up to 0.1, but the tilt is only about 0.07 long, so it still counts as standing.
  rig.input->move = {0.05f, 0.05f};
  EXPECT_TRUE(rig.player->IsIdle());
}

// Boosts override the base values for their time; upgrades bought meanwhile only change the
// base, which the boost's end applies. Timers run on the player's own frames.
TEST(PlayerTest, BoostsRunOutToTheLatestBaseValues) {
  engine::testing::World world;
  PlayerRig rig(0, 5.0f, 12);
  rig.Compose();
  PlayerMotor* motor = rig.player->motor();
  ItemStack* stack = rig.player->itemStack();

  motor->ApplyStackBooster(10.0f);
  EXPECT_EQ(stack->Capacity(), 100);
  // Changes the base from 12 to 15 while the boost holds the stack at 100. The 15 shows up once
  // the ten seconds are over.
  motor->SetStackCapacity(15);
  world.RunFor(9.9f);
  EXPECT_EQ(stack->Capacity(), 100);
  EXPECT_EQ(motor->capacity(), 15);
  world.RunFor(0.2f);
  EXPECT_EQ(stack->Capacity(), 15);

  motor->ApplySpeedBooster(1.5f, 10.0f);
  EXPECT_FLOAT_EQ(rig.controller->moveSpeed, 7.5f);
  motor->SetMoveSpeed(6.0f);
  EXPECT_FLOAT_EQ(rig.controller->moveSpeed, 7.5f) << "an upgrade during a boost waits for its end";
  world.RunFor(5.0f);
  // A refresh multiplies the boosted speed again and restarts the time.
  motor->ApplySpeedBooster(1.5f, 10.0f);
  // 7.5 * 1.5 = 11.25: the factor works on the speed in force, not on the new base, which would
  // give 6 * 1.5 = 9.
  EXPECT_FLOAT_EQ(rig.controller->moveSpeed, 11.25f);
  // By now 14.9 seconds have passed since the first speed boost, whose own timer would have ended
  // at 10. The speed still holds, so the refresh replaced that timer.
  world.RunFor(9.9f);
  EXPECT_FLOAT_EQ(rig.controller->moveSpeed, 11.25f);
  world.RunFor(0.2f);
  EXPECT_FLOAT_EQ(rig.controller->moveSpeed, 6.0f);
  // One end is the stack boost's, the other the refreshed speed boost's.
  EXPECT_EQ(world.logs().Count(engine::LogLevel::Info, "ENDED"), 2) << "the replaced speed timer never ends";

  motor->SetMoveSpeed(7.0f);
  motor->SetStackCapacity(20);
  EXPECT_FLOAT_EQ(rig.controller->moveSpeed, 7.0f) << "without a boost an upgrade applies at once";
  EXPECT_EQ(stack->Capacity(), 20);
}

TEST(PlayerTest, AStackBoostEndingOverTheCapacityKeepsEverythingAndTakesNothingMore) {
  engine::testing::World world;
  PlayerRig rig(0, 5.0f, 12);
  rig.Compose();
  PlayerItemStack* stack = rig.player->itemStack();
  rig.player->motor()->ApplyStackBooster(5.0f);
  // No frames run in this loop, so all 40 toys go in while the boost still allows 100.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(stack->TryAddItem(rig.Toy())) << i;
  world.RunFor(5.1f);
  EXPECT_EQ(stack->Count(), 40);
  EXPECT_TRUE(stack->IsFull());
  EXPECT_FALSE(stack->TryAddItem(rig.Toy("Late")));
  // Brings the stack from 40 down to 28 fewer, 12, which is the base capacity and therefore still
  // full.
  for (int i = 0; i < 28; ++i) ASSERT_NE(stack->TakeOfType(PortableType::Any, false), nullptr);
  EXPECT_TRUE(stack->IsFull()) << "12 items fill a capacity of 12";
  EXPECT_FALSE(stack->TryAddItem(rig.Toy("Still late")));
  ASSERT_NE(stack->TakeOfType(PortableType::Any, false), nullptr);
  EXPECT_FALSE(stack->IsFull()) << "11 is the first count with room";
  EXPECT_TRUE(stack->TryAddItem(rig.Toy("Fits")));
}

// What reaches the player flies home; a bill is credited at once and vanishes into its pool
// at the money point, and only carried toys bring the carry pose.
TEST(PlayerTest, BillsFlyToTheMoneyPointAndIntoThePoolWhileToysFlyToTheirSlots) {
  engine::testing::World world;
  PlayerRig rig(0);
  rig.Compose();
  auto* tpl = engine::GameObject::Create("BillTemplate");
  // The template is switched off so that it is not a live bill itself; the pool hands out the
  // bills that are used.
  tpl->SetActive(false);
  auto* bill = tpl->AddComponent<Money>();
  bill->_oneMoneyRackValue = 5;
  bill->_moveDuration = 0.3f;
  auto pool = TemplatePool::Create(bill, 2, nullptr);
  auto* flying = dynamic_cast<Money*>(pool->GetFromPool());
  ASSERT_NE(flying, nullptr);
  flying->transform()->SetPosition({4, 0, 4});

  PlayerItemStack* stack = rig.player->itemStack();
  ASSERT_TRUE(stack->TryAddItem(flying));
  // Checked before any frame runs: the money is credited on pickup, not on arrival.
  EXPECT_EQ(rig.player->GetMoney(), 5);
  EXPECT_TRUE(rig.flights->IsFlying(flying));
  // The flight takes 0.3 seconds, so the bill is still in the air at 0.2 and has landed by 0.5.
  world.RunFor(0.2f);
  EXPECT_TRUE(flying->gameObject()->activeSelf()) << "still on its way";
  EXPECT_FALSE(rig.Holding());
  world.RunFor(0.3f);
  EXPECT_FALSE(flying->gameObject()->activeSelf()) << "back in the pool on arrival";
  EXPECT_EQ(stack->Count(), 0);
  EXPECT_FALSE(rig.Holding()) << "money brings no carry pose";

  Item* toy = rig.Toy();
  toy->transform()->SetPosition({-3, 0, 2});
  ASSERT_TRUE(stack->TryAddItem(toy));
  world.RunFor(toy->moveDuration() + 0.1f);
  EXPECT_TRUE(rig.Holding());
  // As the first item in an empty stack, the toy belongs in slot 0. The bill before it took no
  // slot.
  EXPECT_LT(engine::Vector3::Distance(toy->transform()->position(), rig.root->_places[0]->position()), 1e-3f);
  EXPECT_TRUE(toy->gameObject()->activeSelf());
  stack->TakeOfType(PortableType::Any, false);
  // The stack is empty again, and these frames give the animator's flag time to follow.
  world.Step(2);
  EXPECT_FALSE(rig.Holding());
}

}  // namespace
