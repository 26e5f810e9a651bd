#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "game/characters/Player.h"
#include "game/shop/MoneySpawnerZone.h"
#include "game/shop/ZonesCompositeRoot.h"
#include "game/shop/ZonesRegistry.h"
#include "tests/game/ShopSoak.h"

namespace {

using shopplay::ShopSoak;

struct SoakRun {
  shopplay::MoneyBooks books;
  std::size_t objectsAfterWarmUp = 0;
  std::size_t objectsAtEnd = 0;
  float walked = 0.0f;
  float metres = 0.0f;
  float metresLastQuarter = 0.0f;
  int windowsClosed = 0;
};

// A stretch of restless play on the real scenes; the same seed plays the same run. The full
// hour runs in bench/soak_bench.
void Soak(engine::testing::World& world, bool fullShop, std::uint64_t seed, float seconds, SoakRun& run) {
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(fullShop ? ShopSoak::StoreFullShop(play) : play.Start());
  ShopSoak soak(play, seed);
  play.Stand(2.0f);
  soak.Begin();
  run.objectsAfterWarmUp = ShopSoak::ObjectsBesideCustomers();
  const engine::Vector3 from = play.playerPosition();
  float metresBeforeLastQuarter = 0.0f;
  for (float played = 0.0f; played < seconds; played += 5.0f) {
    if (played < seconds * 0.75f) metresBeforeLastQuarter = soak.MetresWalked();
    soak.Play(5.0f);
    run.walked = std::max(run.walked, engine::Vector3::Distance(from, play.playerPosition()));
  }
  run.metres = soak.MetresWalked();
  run.metresLastQuarter = run.metres - metresBeforeLastQuarter;
  run.windowsClosed = soak.WindowsClosed();
  ASSERT_TRUE(soak.Settle()) << ShopSoak::BillsLoose() << " bills still in the air or lying outside any pile";
  run.books = soak.Books();
  run.objectsAtEnd = ShopSoak::ObjectsBesideCustomers();
  for (const engine::LogEntry& e : world.logs().entries())
    EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
}

TEST(ShopSoakTest, RandomPlayFromAFreshStoreKeepsTheBooks) {
  engine::testing::World world;
  SoakRun run;
  Soak(world, false, 7, 60.0f, run);
  EXPECT_EQ(run.books.Discrepancy(), 0) << run.books.Describe();
  EXPECT_GT(run.walked, 3.0f) << "the stick moved the player about";
  EXPECT_GT(run.metresLastQuarter, 5.0f) << "still walking at the end, " << run.metres << " m in all";
}

// Every zone bought: the safes pay, the helpers work, customers come and go. Apart from the
// customers inside, the shop keeps the same objects however long it runs.
TEST(ShopSoakTest, RandomPlayInAFullShopKeepsTheBooksAndItsObjects) {
  engine::testing::World world;
  SoakRun run;
  Soak(world, true, 11, 40.0f, run);
  EXPECT_EQ(run.books.Discrepancy(), 0) << run.books.Describe();
  EXPECT_GT(run.books.earned, 0) << "the money safe pays";
  // The walk passes the lines' terminals: their choosers open and are closed again.
  EXPECT_GT(run.windowsClosed, 0);
  EXPECT_GT(run.metresLastQuarter, 5.0f) << "still walking at the end, " << run.metres << " m in all";
  EXPECT_LE(run.objectsAtEnd, run.objectsAfterWarmUp + run.objectsAfterWarmUp / 20)
      << "from " << run.objectsAfterWarmUp;
}

// What the player collects from a pile flies into the pocket and back to the money pool: the
// pile shrinks as the balance grows, and no collected bill is left lying on it.
TEST(ShopSoakTest, CollectedBillsLeaveThePileForThePocket) {
  engine::testing::World world;
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(ShopSoak::StoreFullShop(play));
  MoneySpawnerZone* safe = nullptr;
  for (const auto& z :
       ShopSoak::Zones()->registry()->FindAll([](ZoneREF* z) { return dynamic_cast<MoneySpawnerZone*>(z); }))
    safe = dynamic_cast<MoneySpawnerZone*>(z);
  ASSERT_NE(safe, nullptr) << "the full shop has its money safe";
  ASSERT_TRUE(play.StandUntil([safe] { return safe->Count() >= 3; }, 30.0f));
  const int before = play.player()->GetMoney();
  // Onto the pad: the safe itself stands at its edge, towards the wall.
  ASSERT_TRUE(play.WalkToZone(safe, 1.0f));
  ASSERT_TRUE(play.StandUntil([safe] { return safe->Count() == 0; }, 20.0f));
  ASSERT_TRUE(play.LeaveZone(safe));
  play.Stand(1.0f);
  EXPECT_GE(play.player()->GetMoney(), before + 15);
  EXPECT_EQ(ShopSoak::BillsLoose(), 0) << "collected bills still lying about";
}

}  // namespace
