#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "game/characters/Boosters.h"
#include "game/characters/InGameBoosters.h"
#include "game/characters/Player.h"
#include "game/shop/Wallet.h"
#include "game/ui/OfferWindow.h"
#include "tests/game/ShopPlay.h"

namespace {

// The boosters in the real shop: nothing is offered while the tutorial holds them back; once
// it lets them start, floor boosters appear in the first area, and the player walks into one
// and takes its offer with a finger on the screen.
TEST(BoostersInShopTest, AfterTheStartAFloorBoosterIsWalkedIntoAndItsOfferTaken) {
  engine::testing::World world;
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(play.Start());
  InGameBoosters* floor = InGameBoosters::Instance.get();
  Boosters* offers = Boosters::Instance.get();
  ASSERT_TRUE(floor && offers) << "the user-interface root made both";
  ASSERT_EQ(offers->_uiBoosters.size(), 3u);
  OfferWindow* window = offers->_offerWindow.get();
  ASSERT_NE(window, nullptr);

  play.Stand(60.0f);
  EXPECT_TRUE(floor->spawnedBoosters.empty()) << "the tutorial has not let them start";
  for (const auto& e : offers->_uiBoosters)
    EXPECT_LT(e->transform()->localPosition().x, offers->_showOffset.x) << "still slid out";

  // What the tutorial's end does.
  floor->StartBoosters();
  ASSERT_TRUE(play.StandUntil([&] { return !floor->spawnedBoosters.empty(); }, floor->_maxTimeDelay + 1.0f));
  engine::Ref<InGameBooster> booster = floor->spawnedBoosters.front();
  EXPECT_EQ(booster->AreaNumber(), 1);
  const BoosterType kind = booster->_boosterType;
  const int money = play.player()->GetMoney();

  ASSERT_TRUE(play.WalkTo(booster->transform()->position(), 0.4f));
  play.Stand(0.3f);
  ASSERT_TRUE(window->isShowing) << "walking into it opens its offer";
  EXPECT_EQ(window->_mainButtonText->text(), "GET");
  play.Stand(0.6f);
  ASSERT_TRUE(play.TapButton("OfferWindowCanvas/Window/Popup/GetButton"));
  EXPECT_FALSE(window->isShowing);
  play.Stand(8.0f);

  EXPECT_TRUE(!booster || booster->consumed());
  if (kind == BoosterType::OnceMoneyRack)
    EXPECT_EQ(play.player()->GetMoney(), money + 250);
  else
    EXPECT_TRUE(offers->IsActive(kind));
}

}  // namespace
