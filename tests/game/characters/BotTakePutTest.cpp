#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/characters/BotParameters.h"
#include "game/characters/FSM_GOTO.h"
#include "game/characters/FSM_PUT.h"
#include "game/characters/FSM_TAKE.h"
#include "game/shop/StorageZone.h"
#include "tests/game/characters/BotFixture.h"
#include "tests/game/shop/ZoneFixture.h"

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;

// A bot standing at a zone in the take state; it goes back to "walking" (which does nothing
// here) after each take, and returns to taking at once.
void TakeLoop(engine::AnimatorController& c) {
  c.AddParameter(BotParameters::TargetReached, AnimatorParameterType::Bool);
  c.AddParameter(BotParameters::EndOfShopping, AnimatorParameterType::Bool);
  c.AddState("Take", {"FSM_TAKE"}).AddState("Idle", {"FSM_IDLE"});
  c.AddTransition("Take", "Idle", {{BotParameters::TargetReached, AnimatorConditionMode::IfNot, 0}});
  c.AddTransition("Idle", "Take", {{BotParameters::TargetReached, AnimatorConditionMode::If, 0}});
}

struct TakeBot {
  TakeBot(ZoneFixture& zones, BotFixture& bots, engine::AnimatorController& machine, float timeout)
      : stack(zones.Slots(4, {0, 1, 0}), 4, false) {
    bots.Bot(machine, {5, 0, 1});
    animator = bots.animator;
    take = animator->GetBehaviour<FSM_TAKE>();
    take->Init(nullptr, &stack, timeout);
    taken = take->Taken.AddLambda([this] {
      ++takes;
      reachedWhenTold = animator->GetBool(BotParameters::TargetReached);
    });
    timedOut = take->TimedOut.AddLambda([this] { timeouts.push_back(engine::Time::time); });
    animator->SetBool(BotParameters::TargetReached, true);
  }
  ItemStack stack;
  engine::Animator* animator;
  FSM_TAKE* take;
  int takes = 0;
  bool reachedWhenTold = false;
  std::vector<float> timeouts;
  engine::ScopedConnection taken, timedOut;
};

// Taking: one toy per take, the owner told before "IsTargetReached" is cleared; the waiting
// time adds up over visits and fires after 10 s in all, then counts again from 0.
TEST(BotTakePutTest, TakeMovesToysAndTimesOutOverAllVisits) {
  engine::testing::World world;
  ZoneFixture zones(world);
  BotFixture bots(world);
  engine::AnimatorController machine;
  TakeLoop(machine);
  TakeBot bot(zones, bots, machine, 10.0f);
  auto* shelf = zones.Zone<StorageZone>(4, PortableType::RedToy, {5, 0, 0});
  auto* other = zones.Zone<StorageZone>(4, PortableType::BlueToy, {-5, 0, 0});
  bot.take->_storageZoneToTake.Reset(shelf);
  bot.animator->SetEnabled(true);
  world.RunFor(4.0f);
  EXPECT_EQ(bot.takes, 0);
  ASSERT_TRUE(shelf->Put(zones.Toy(PortableType::RedToy), true));
  world.Step();
  EXPECT_EQ(bot.takes, 1);
  EXPECT_TRUE(bot.reachedWhenTold) << "the flag is cleared after the owner heard of the take";
  EXPECT_FALSE(bot.animator->GetBool(BotParameters::TargetReached));
  EXPECT_EQ(bot.stack.Count(), 1);
  world.RunFor(3.0f);  // walking to the next shelf: no waiting counted

  // At an empty shelf: the 4 s spent at the first one count.
  bot.take->_storageZoneToTake.Reset(other);
  bot.animator->SetBool(BotParameters::TargetReached, true);
  float arrived = engine::Time::time;
  world.RunFor(5.5f);
  EXPECT_TRUE(bot.timeouts.empty());
  world.RunFor(1.0f);
  ASSERT_EQ(bot.timeouts.size(), 1u);
  EXPECT_NEAR(bot.timeouts[0] - arrived, 6.0f, 0.1f);
  world.RunFor(10.2f);
  EXPECT_EQ(bot.timeouts.size(), 2u) << "the clock starts again after firing";
}

// A timeout whose handler sends the bot home ends that update: a toy that has just come in
// is not taken.
TEST(BotTakePutTest, ATimeoutThatLeavesTakesNothingMore) {
  engine::testing::World world;
  ZoneFixture zones(world);
  BotFixture bots(world);
  engine::AnimatorController machine;
  TakeLoop(machine);
  TakeBot bot(zones, bots, machine, 1.0f);
  auto* shelf = zones.Zone<StorageZone>(4, PortableType::RedToy, {5, 0, 0});
  shelf->_timeToTake = 0.0f;
  bot.take->_storageZoneToTake.Reset(shelf);
  auto leave = bot.take->TimedOut.AddLambda([&] {
    bot.animator->SetBool(BotParameters::TargetReached, false);
    bot.animator->SetBool(BotParameters::EndOfShopping, true);
  });
  bot.animator->SetEnabled(true);
  world.Step();
  while (bot.take->CurrentTime() + world.frameTime() <= 1.0f) world.Step();
  ASSERT_TRUE(bot.timeouts.empty());
  ASSERT_TRUE(shelf->Put(zones.Toy(PortableType::RedToy), true));  // stock comes in as patience ends
  world.Step();
  EXPECT_EQ(bot.timeouts.size(), 1u);
  EXPECT_EQ(bot.takes, 0);
  EXPECT_EQ(shelf->Count(), 1);

  // Without a timeout (-1) the bot waits for ever.
  bot.take->_waitingTimeOut = FSM_TAKE::kNoTimeout;
  world.RunFor(30.0f);
  EXPECT_EQ(bot.timeouts.size(), 1u);
}

// Putting: one item per update from the top of the carrier's hands; a toy the shelf refuses
// is thrown away; empty hands clear the three flags.
TEST(BotTakePutTest, PutFillsTheShelfAndThrowsAwayWhatDoesNotFit) {
  engine::testing::World world;
  ZoneFixture zones(world);
  BotFixture bots(world);
  engine::AnimatorController machine;
  for (const char* p :
       {BotParameters::TargetReached, BotParameters::HaveEnoughToys, BotParameters::AnyAbleShelf})
    machine.AddParameter(p, AnimatorParameterType::Bool);
  machine.AddState("Put", {"FSM_PUT"});
  bots.Bot(machine, {5, 0, 1});
  ItemStack hands(zones.Slots(3, {5, 1, 1}), 3, false);
  auto* shelf = zones.Zone<StorageZone>(2, PortableType::RedToy, {5, 0, 0});
  std::vector<engine::Ref<ToyREF>> toys;
  for (int i = 0; i < 3; ++i) {
    toys.emplace_back(zones.Toy(PortableType::RedToy));
    ASSERT_TRUE(hands.TryAddItem(toys.back().get()));
  }
  auto* put = bots.animator->GetBehaviour<FSM_PUT>();
  put->_container = &hands;
  put->_storageToPut.Reset(shelf);
  for (const char* p :
       {BotParameters::TargetReached, BotParameters::HaveEnoughToys, BotParameters::AnyAbleShelf})
    bots.animator->SetBool(p, true);
  bots.animator->SetEnabled(true);
  world.Step();  // enters and puts the top toy
  EXPECT_EQ(hands.Count(), 2);
  EXPECT_EQ(shelf->Count(), 1);
  world.Step(2);
  EXPECT_EQ(hands.Count(), 0);
  EXPECT_EQ(shelf->Count(), 2);
  EXPECT_TRUE(bots.animator->GetBool(BotParameters::TargetReached))
      << "cleared on the update that finds none";
  world.Step();
  for (const char* p :
       {BotParameters::TargetReached, BotParameters::HaveEnoughToys, BotParameters::AnyAbleShelf})
    EXPECT_FALSE(bots.animator->GetBool(p)) << p;
  world.Step();
  int alive = 0;
  for (auto& t : toys) alive += t ? 1 : 0;
  EXPECT_EQ(alive, 2) << "the third toy found no room and was destroyed";
}

}  // namespace
