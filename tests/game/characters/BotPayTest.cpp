#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/characters/BotParameters.h"
#include "game/characters/FSM_PAY.h"
#include "game/shop/CashMachineMarker.h"
#include "game/shop/IBoostersState.h"
#include "game/shop/StorageZone.h"
#include "tests/game/characters/BotFixture.h"
#include "tests/game/shop/ZoneFixture.h"

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;

class TestBoosters : public engine::Behaviour, public IBoostersState {
 public:
  bool AllActive() const override { return false; }
  float MoneyMultiplier() const override { return multiplier; }
  float multiplier = 1.0f;
};

// A customer at a cash machine, carrying toys of the given costs in a wallet-backed stack.
struct Till {
  Till(engine::testing::World& world, std::initializer_list<int> costs, int money = 1000)
      : zones(world), bots(world), wallet(money) {
    machine.AddParameter(BotParameters::TargetReached, AnimatorParameterType::Bool);
    machine.AddParameter(BotParameters::EndOfShopping, AnimatorParameterType::Bool);
    machine.AddState("Pay", {"FSM_PAY"});
    bots.Bot(machine, {0, 0, 2});
    cash = zones.Zone<StorageZone>(40, PortableType::Money, {0, 0, 0});
    marker = cash->gameObject()->AddComponent<CashMachineMarker>();
    marker->_cashMachineZone.Reset(cash);
    stack = std::make_unique<PlayerItemStack>(zones.Slots(4, {0, 1, 2}), 4, wallet, bots.agent->transform(),
                                              false);
    for (int c : costs) stack->TryAddItem(zones.Toy(PortableType::RedToy, c));
    pay = bots.animator->GetBehaviour<FSM_PAY>();
    pay->_cashMachine.Reset(cash);
    pay->_containerWithWallet = stack.get();
    paid = pay->Paid.AddLambda([this] { ++paidCount; });
  }
  void Start() { bots.animator->SetEnabled(true); }
  bool Ended() const { return bots.animator->GetBool(BotParameters::EndOfShopping); }

  ZoneFixture zones;
  BotFixture bots;
  engine::AnimatorController machine;
  Wallet wallet;
  StorageZone* cash;
  CashMachineMarker* marker;
  std::unique_ptr<PlayerItemStack> stack;
  FSM_PAY* pay;
  int paidCount = 0;
  engine::ScopedConnection paid;
};

// One bill every 0.1 s only while someone is at the till, until the price is covered; time
// left unattended counts, so the first bill goes as soon as the player steps in.
TEST(BotPayTest, PaysBillByBillWhileTheTillIsAttended) {
  engine::testing::World world;
  Till till(world, {8, 10});  // 18: four bills of 5
  till.Start();
  world.RunFor(5.0f);
  EXPECT_EQ(till.cash->Count(), 0) << "nobody at the till";
  EXPECT_EQ(till.paidCount, 0);
  till.cash->SetPlayerInside(true);
  world.Step();
  EXPECT_EQ(till.cash->Count(), 1) << "the first bill on the next update";
  world.RunFor(0.25f);
  EXPECT_LE(till.cash->Count(), 3);
  world.RunFor(0.5f);
  EXPECT_EQ(till.cash->Count(), 4);
  EXPECT_EQ(till.wallet.Balance(), 1000 - 20);
  EXPECT_GE(till.paidCount, 1);
  EXPECT_TRUE(till.Ended());
  EXPECT_FALSE(till.bots.animator->GetBool(BotParameters::TargetReached));
}

// The price is fixed on arrival at the booster's multiplier: a booster ending while the
// customer pays changes nothing.
TEST(BotPayTest, TheMoneyBoosterAtArrivalDoublesThePrice) {
  engine::testing::World world;
  auto* boosters = world.Create("Boosters")->AddComponent<TestBoosters>();
  boosters->multiplier = 2.0f;
  IBoostersState::Instance.Reset(boosters);
  Till till(world, {8, 10});
  till.marker->SetAttended();
  till.Start();
  world.Step();
  EXPECT_EQ(till.pay->TotalToysCost() + 5 * till.cash->Count(), 36);
  boosters->multiplier = 1.0f;
  world.RunFor(1.5f);
  EXPECT_EQ(till.cash->Count(), 8) << "36 in bills of 5";
  EXPECT_TRUE(till.Ended());
}

// Nothing of value: paid on the first update. A wallet that has run dry mints no bill: the
// rest is written off and the customer goes, instead of waiting at the till for good.
TEST(BotPayTest, NothingToPayOrNothingLeftEndsThePayment) {
  for (bool broke : {false, true}) {
    engine::testing::World world;
    Till till(world, broke ? std::initializer_list<int>{8} : std::initializer_list<int>{}, broke ? 0 : 1000);
    till.marker->SetAttended();
    till.Start();
    world.RunFor(0.2f);
    EXPECT_TRUE(till.Ended()) << "broke " << broke;
    EXPECT_EQ(till.cash->Count(), 0);
  }
}

}  // namespace
