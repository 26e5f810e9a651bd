#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "tests/game/ShopSoak.h"

namespace {

using shopplay::ShopSoak;

struct SoakRun {
  shopplay::MoneyBooks books;
  std::size_t objectsAfterWarmUp = 0;
  std::size_t objectsAtEnd = 0;
  float walked = 0.0f;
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
  for (float played = 0.0f; played < seconds; played += 5.0f) {
    soak.Play(5.0f);
    run.walked = std::max(run.walked, engine::Vector3::Distance(from, play.playerPosition()));
  }
  ASSERT_TRUE(soak.Settle()) << "bills still on their way into a buy zone";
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
}

// Every zone bought: the safes pay, the helpers work, customers come and go. Apart from the
// customers inside, the shop keeps the same objects however long it runs.
TEST(ShopSoakTest, RandomPlayInAFullShopKeepsTheBooksAndItsObjects) {
  engine::testing::World world;
  SoakRun run;
  Soak(world, true, 11, 40.0f, run);
  EXPECT_EQ(run.books.Discrepancy(), 0) << run.books.Describe();
  EXPECT_GT(run.books.earned, 0) << "the money safe pays";
  EXPECT_LE(run.objectsAtEnd, run.objectsAfterWarmUp + run.objectsAfterWarmUp / 20)
      << "from " << run.objectsAfterWarmUp;
}

}  // namespace
