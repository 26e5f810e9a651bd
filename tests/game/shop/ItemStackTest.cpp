/*
 * Tests the stack that holds items for zones and players, and the player's variant that routes
 * money through a wallet. Adding an item raises CountChanged and ItemPlaced, with the slot it
 * belongs to, and StackFilled when the limit is reached; the fixture records these events in order
 * so tests can compare whole sequences. Money differs from toys: a full plain stack merges an
 * incoming bill into a held one, while the player's stack credits it and pays bills out of the
 * balance.
 */
#include "game/shop/ItemStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/World.h"
#include "game/shop/PlayerItemStack.h"
#include "game/shop/Wallet.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

// A stack with a record of everything it announced.
class ItemStackTest : public ::testing::Test {
 protected:
  // The subscriptions write into log and placed, which Watch doesn't clear, so calling it for a
  // second stack mixes both histories. Some tests call it after their first adds to leave those
  // events out.
  void Watch(ItemStack& stack) {
    subs.push_back(
        stack.CountChanged.AddLambda([this](int n) { log.push_back("count " + std::to_string(n)); }));
    subs.push_back(stack.StackFilled.AddLambda([this] { log.push_back("filled"); }));
    subs.push_back(stack.ItemPlaced.AddLambda([this](Item* item, engine::Transform* target) {
      placed.push_back({item, target});
      log.push_back("placed " + item->name());
    }));
    subs.push_back(stack.ItemTaken.AddLambda([this](Item* item) { log.push_back("taken " + item->name()); }));
  }

  engine::testing::World world;
  ShopFixture shop{world};
  std::vector<std::string> log;
  std::vector<std::pair<Item*, engine::Transform*>> placed;
  // Declared last so the connections are destroyed before log and placed, which their lambdas
  // write to.
  std::vector<engine::ScopedConnection> subs;
};

TEST_F(ItemStackTest, FillsToItsCapacityThenRefusesToys) {
  ItemStack stack(shop.Slots(3), 3, false);
  Watch(stack);
  ToyREF* a = shop.Toy();
  ToyREF* b = shop.Toy();
  ToyREF* c = shop.Toy();
  EXPECT_TRUE(stack.TryAddItem(a));
  EXPECT_TRUE(stack.TryAddItem(b));
  EXPECT_FALSE(stack.IsFull());
  EXPECT_TRUE(stack.TryAddItem(c));
  EXPECT_TRUE(stack.IsFull());
  // StackFilled comes before the CountChanged of the same add, so a listener hears that the stack
  // is full before it hears the count of 3.
  EXPECT_EQ(log, (std::vector<std::string>{"count 1", "placed Toy1", "count 2", "placed Toy2", "filled",
                                           "count 3", "placed Toy3"}));
  // Each toy now hangs under its own slot, where it was placed.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(placed[i].second, stack.Slots()[i].get());
  EXPECT_EQ(c->transform()->parent(), stack.Slots()[2].get());
  EXPECT_EQ(stack.FreeSpace(), 0);

  log.clear();
  EXPECT_FALSE(stack.TryAddItem(shop.Toy()));
  EXPECT_FALSE(stack.TryAddItem(nullptr));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(stack.Count(), 3);
}

TEST_F(ItemStackTest, FullMoneyStackMergesTheIncomingBillIntoOneItHolds) {
  ItemStack stack(shop.Slots(2), 2, false);
  Money* first = shop.Bill();
  Money* second = shop.Bill();
  stack.TryAddItem(first);
  stack.TryAddItem(second);
  Watch(stack);
  Money* incoming = shop.Bill();
  ASSERT_TRUE(stack.TryAddItem(incoming));
  EXPECT_EQ(stack.Count(), 2);
  // Which held bill grows is left open, so the sum is compared: two bills plus the incoming one
  // make three face values.
  EXPECT_EQ(first->value() + second->value(), 3 * ShopFixture::kBill);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].first, incoming);
  EXPECT_TRUE(placed[0].second == first->transform() || placed[0].second == second->transform());
  EXPECT_TRUE(shop.InPool(incoming));
  EXPECT_EQ(incoming->value(), ShopFixture::kBill);
}

TEST_F(ItemStackTest, TakesTheMostRecentItemOfTheAskedKind) {
  ItemStack stack(shop.Slots(4), 4, false);
  ToyREF* red1 = shop.Toy(PortableType::RedToy);
  ToyREF* blue = shop.Toy(PortableType::BlueToy);
  ToyREF* red2 = shop.Toy(PortableType::RedToy);
  Money* bill = shop.Bill();
  for (Item* i : std::vector<Item*>{red1, blue, red2, bill}) stack.TryAddItem(i);
  Watch(stack);

  EXPECT_EQ(stack.TakeOfType(PortableType::GreenToy, true), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"count 4"}));  // told even when nothing matched
  EXPECT_EQ(stack.TakeOfType(PortableType::RedToy, true), red2);
  EXPECT_EQ(stack.TakeOfType(PortableType::Any, true), bill);
  // The bill and the second red toy are gone, so the newest left is the blue one; after it just
  // the first red toy remains and the next slot is 1.
  EXPECT_EQ(stack.TakeOfType(PortableType::Any, true), blue);
  EXPECT_EQ(stack.Count(), 1);
  EXPECT_EQ(stack.NextSlot(), 1);
}

TEST_F(ItemStackTest, TakingFromTheMiddleBringsTheToysAboveDownButBillsStayPut) {
  ItemStack toys(shop.Slots(4), 4, false);
  std::vector<ToyREF*> t;
  for (int i = 0; i < 4; ++i) t.push_back(shop.Toy(i == 1 ? PortableType::BlueToy : PortableType::RedToy));
  for (auto* toy : t) toys.TryAddItem(toy);
  Watch(toys);
  EXPECT_EQ(toys.TakeOfType(PortableType::BlueToy, false), t[1]);
  // The remaining toys are all announced again, including the first, which stays in slot 0; toys 2
  // and 3 move to slots 1 and 2.
  ASSERT_EQ(placed.size(), 3u);
  const std::vector<ToyREF*> remaining{t[0], t[2], t[3]};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(placed[i].first, remaining[i]);
    EXPECT_EQ(placed[i].second, toys.Slots()[i].get());
    EXPECT_EQ(remaining[i]->transform()->parent(), toys.Slots()[i].get());
  }
  EXPECT_FALSE(toys.IsFull());
  EXPECT_EQ(toys.NextSlot(), 3);

  ItemStack money(shop.Slots(3), 3, false);
  for (int i = 0; i < 3; ++i) money.TryAddItem(shop.Bill());
  Watch(money);
  // The toys' new placements are still recorded here, so the list is emptied before the bills are
  // checked.
  placed.clear();
  EXPECT_NE(money.TakeOfType(PortableType::Money, false), nullptr);
  EXPECT_TRUE(placed.empty());
}

TEST_F(ItemStackTest, NextSlotWrapsOverTheSlotPositions) {
  // The limit of 5 exceeds the two slot positions, so slots are reused: with two items the next
  // index is 2 % 2 = 0, with one it is 1.
  ItemStack stack(shop.Slots(2), 5, false);
  ToyREF* a = shop.Toy();
  stack.TryAddItem(a);
  stack.TryAddItem(shop.Toy());
  EXPECT_EQ(stack.NextSlot(), 0);
  stack.RemoveFromStack(a);
  EXPECT_EQ(stack.NextSlot(), 1);
  stack.RemoveFromStack(stack.Items()[0].get());
  EXPECT_EQ(stack.NextSlot(), 0);
  stack.RemoveFromStack(shop.Toy());  // not held: nothing changes
  EXPECT_EQ(stack.NextSlot(), 0);
}

TEST_F(ItemStackTest, StackLimitSetsTheFullFlagFromTheCount) {
  struct Case {
    int limit;
    bool full;
  };
  ItemStack stack(shop.Slots(6), 6, false);
  for (int i = 0; i < 3; ++i) stack.TryAddItem(shop.Toy());
  // The count stays at 3, and the stack is full when that is at or above the limit. The order
  // switches back and forth so that the flag is seen both set and cleared.
  for (Case c : {Case{2, true}, Case{3, true}, Case{4, false}, Case{1, true}, Case{6, false}}) {
    stack.SetStackLimit(c.limit);
    EXPECT_EQ(stack.IsFull(), c.full) << "limit " << c.limit;
  }
}

TEST_F(ItemStackTest, ClearReleasesEverythingAndLeavesTheFullFlag) {
  ItemStack stack(shop.Slots(2), 2, false);
  engine::Ref<ToyREF> toy = shop.Toy();
  Money* bill = shop.Bill();
  bill->SetValue(40);  // grown by merges
  stack.TryAddItem(toy.get());
  stack.TryAddItem(bill);
  Watch(stack);
  stack.ClearStack();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(stack.Count(), 0);
  EXPECT_TRUE(stack.IsFull());
  EXPECT_EQ(stack.NextSlot(), 0);
  EXPECT_TRUE(shop.InPool(bill));
  EXPECT_EQ(bill->value(), ShopFixture::kBill);
  world.Step();
  EXPECT_FALSE(toy);
}

TEST_F(ItemStackTest, InstantPlacementPutsItemsOnTheirSlotsWithoutAFlight) {
  // Three slots but a limit of 2, so the third item is refused by the limit and not for want of a
  // slot.
  ItemStack stack(shop.Slots(3, {2, 0, 0}), 2, false);
  Watch(stack);
  ToyREF* toy = shop.Toy();
  Money* bill = shop.Bill();
  const engine::Vector3 billScale = bill->transform()->localScale();
  EXPECT_TRUE(stack.PlaceInstantly(toy));
  EXPECT_TRUE(stack.PlaceInstantly(bill));
  EXPECT_FALSE(stack.PlaceInstantly(shop.Toy()));  // full
  EXPECT_EQ(log, (std::vector<std::string>{"count 1", "filled", "count 2"}));
  EXPECT_EQ(toy->transform()->position(), stack.Slots()[0]->position());
  EXPECT_EQ(bill->transform()->position(), stack.Slots()[1]->position());
  EXPECT_EQ(toy->transform()->localScale(), (engine::Vector3{0.7f, 0.7f, 0.7f}));
  EXPECT_EQ(bill->transform()->localScale(), billScale);
  EXPECT_EQ(shop.flights->FlightCount(), 0);
}

class PlayerItemStackTest : public ItemStackTest {
 protected:
  PlayerItemStackTest() { moneyPoint = world.Create("MoneyPoint")->transform(); }
  engine::Transform* moneyPoint = nullptr;
};

TEST_F(PlayerItemStackTest, PaysOutABillOnlyWhenTheBalanceCoversIt) {
  struct Case {
    int balance;
    bool paid;
    int after;
  };
  // The payment boundary is one face value: a balance of kBill pays and leaves 0, one less is
  // refused and stays untouched, as do 0 and a negative balance.
  for (Case c :
       {Case{0, false, 0}, Case{-3, false, -3}, Case{ShopFixture::kBill - 1, false, ShopFixture::kBill - 1},
        Case{ShopFixture::kBill, true, 0}, Case{12, true, 12 - ShopFixture::kBill}}) {
    SCOPED_TRACE("balance " + std::to_string(c.balance));
    Wallet wallet(c.balance);
    PlayerItemStack stack(shop.Slots(2), 2, wallet, moneyPoint, false);
    const int pooled = shop.pools->moneyPool()->freeCount();
    Item* bill = stack.TakeOfType(PortableType::Money, false);
    EXPECT_EQ(bill != nullptr, c.paid);
    EXPECT_EQ(wallet.Balance(), c.after);
    if (bill) {
      EXPECT_EQ(bill->transform()->position(), moneyPoint->position());
      EXPECT_EQ(static_cast<Money*>(bill)->value(), ShopFixture::kBill);
      // The bill is returned before the pool is counted, otherwise a successful payment would look
      // like a bill lost from it.
      bill->Release();
    }
    // Nothing is left out of the pool by a refused payment.
    EXPECT_GE(shop.pools->moneyPool()->freeCount(), pooled);
  }
}

TEST_F(PlayerItemStackTest, MoneyGoesToTheWalletAndNeverFillsTheStack) {
  Wallet wallet(10);
  PlayerItemStack stack(shop.Slots(1), 1, wallet, moneyPoint, true);
  stack.TryAddItem(shop.Toy());
  ASSERT_TRUE(stack.IsFull());
  Watch(stack);
  Money* bill = shop.Bill();
  bill->SetValue(25);
  // The one-slot stack is already full, yet the bill is taken: its 25 joins the 10 in the wallet
  // and the count stays at the single toy.
  EXPECT_TRUE(stack.TryAddItem(bill));
  EXPECT_EQ(wallet.Balance(), 35);
  EXPECT_EQ(stack.Count(), 1);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].second, moneyPoint);
  EXPECT_FALSE(stack.TryAddItem(shop.Toy()));
  // Toys and gift boxes go through the plain stack; the player's taking of them is the same.
  EXPECT_NE(stack.TakeOfType(PortableType::Any, false), nullptr);
}

}  // namespace
