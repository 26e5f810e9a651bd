/*
 * Checks the wallet's balance, the values BalanceChanged announces and the haptic pulse of a
 * spend. A handler is attached after construction and records every announced balance, so both the
 * values and the number of announcements are compared.
 */
#include "game/shop/Wallet.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/World.h"
#include "game/framework/Vibration.h"
#include "platform/RecordingHaptics.h"

namespace {

TEST(WalletTest, SpendsOnlyWhatIsThere) {
  struct Case {
    int balance;
    int spend;
    bool ok;
    int after;
    std::vector<int> raised;
  };
  // Spending 0 succeeds and still announces the unchanged 10, while a refused spend (11 out of 10)
  // announces nothing and leaves the balance alone.
  const Case cases[] = {
      {10, 10, true, 0, {0}}, {10, 11, false, 10, {}}, {10, 0, true, 10, {10}},
      {0, 1, false, 0, {}},   {10, 3, true, 7, {7}},
  };
  for (const Case& c : cases) {
    Wallet wallet(c.balance);
    std::vector<int> raised;
    auto sub = wallet.BalanceChanged.AddLambda([&](int b) { raised.push_back(b); });
    EXPECT_EQ(wallet.TrySpend(c.spend, false), c.ok) << c.balance << " - " << c.spend;
    EXPECT_EQ(wallet.Balance(), c.after);
    EXPECT_EQ(raised, c.raised);
  }
}

TEST(WalletTest, CreditingRaisesTheNewBalanceAndConstructionRaisesNothing) {
  Wallet wallet(7);
  std::vector<int> raised;
  auto sub = wallet.BalanceChanged.AddLambda([&](int b) { raised.push_back(b); });
  EXPECT_TRUE(raised.empty());
  wallet.AddMoney(5);
  // A negative credit is accepted and lowers the balance: 7 + 5 = 12, then 12 - 2 = 10.
  wallet.AddMoney(-2);
  EXPECT_EQ(raised, (std::vector<int>{12, 10}));
}

TEST(WalletTest, ASpendThatVibratesGivesOneLightPulse) {
  engine::testing::World world;
  auto* vibration = world.Create("Vibration")->AddComponent<Refactoring::feeling::Vibration>();
  world.Step();
  ASSERT_TRUE(vibration->canVibrate());
  Wallet wallet(10);
  EXPECT_TRUE(wallet.TrySpend(0, true));
  // Refused, so it adds no pulse; the one counted below comes from the spend of 0.
  EXPECT_FALSE(wallet.TrySpend(20, true));
  EXPECT_EQ(platform::RecordingHaptics::Active()->Count(platform::HapticImpulse::Light), 1);
}

}  // namespace
