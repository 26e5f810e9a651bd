/*
 * Exercises countdown timers kept by booster kind, with their time moved only by explicit Tick
 * calls. Every end callback appends its kind to one shared list, from which the tests read which
 * timers ended, how often and in what order. Some tests also count the ENDED log lines held by the
 * test world.
 */
#include "game/characters/BoosterTimers.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/World.h"
#include "game/characters/BoosterType.h"

namespace {

class BoosterTimersTest : public ::testing::Test {
 protected:
  // The callback captures the fixture, so it may only run while the fixture lives.
  std::function<void(BoosterType)> Note() {
    return [this](BoosterType k) { ended.push_back(k); };
  }
  engine::testing::World world;
  BoosterTimers<BoosterType> timers;
  std::vector<BoosterType> ended;
};

TEST_F(BoosterTimersTest, TimerEndsOnTheTickThatReachesItsDurationOnce) {
  timers.Add(BoosterType::SpeedBooster, 120, Note());
  // 239 ticks of 0.5 make 119.5 of the 120, so the timer still runs; the 240th ends it and the
  // 241st must not end it again.
  for (int i = 0; i < 239; ++i) timers.Tick(0.5f);
  EXPECT_TRUE(ended.empty());
  EXPECT_TRUE(timers.Has(BoosterType::SpeedBooster));
  timers.Tick(0.5f);
  timers.Tick(0.5f);
  EXPECT_EQ(ended, (std::vector<BoosterType>{BoosterType::SpeedBooster}));
  EXPECT_EQ(world.logs().Count(engine::LogLevel::Info, "ENDED"), 1);
  EXPECT_FALSE(timers.Has(BoosterType::SpeedBooster));
}

TEST_F(BoosterTimersTest, KindsEndIndependentlyInTheOrderTheyWereAdded) {
  timers.Add(BoosterType::StackBooster, 1, Note());
  timers.Add(BoosterType::SpeedBooster, 1, Note());
  timers.Add(BoosterType::MoneyBooster, 3, Note());
  timers.Tick(1);
  EXPECT_EQ(ended, (std::vector<BoosterType>{BoosterType::StackBooster, BoosterType::SpeedBooster}));
  timers.Tick(2);
  EXPECT_EQ(ended.back(), BoosterType::MoneyBooster);
}

TEST_F(BoosterTimersTest, RemoveEndsSilentlyAndTwoOfOneKindBothRun) {
  timers.Add(BoosterType::SpeedBooster, 1, Note());
  timers.Remove(BoosterType::SpeedBooster);
  timers.Tick(5);
  EXPECT_TRUE(ended.empty());
  EXPECT_EQ(world.logs().Count(engine::LogLevel::Info, "ENDED"), 0);

  timers.Add(BoosterType::StackBooster, 1, Note());
  timers.Add(BoosterType::StackBooster, 2, Note());
  // One of the two timers of this kind ends here, so Has stays true until the other is gone as
  // well.
  timers.Tick(1);
  EXPECT_TRUE(timers.Has(BoosterType::StackBooster));
  timers.Tick(1);
  EXPECT_FALSE(timers.Has(BoosterType::StackBooster));
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(BoosterTimersTest, ZeroDeltaOnlyEndsTimersWithNoTime) {
  timers.Add(BoosterType::SpeedBooster, 0, Note());
  timers.Add(BoosterType::StackBooster, -1, Note());
  timers.Add(BoosterType::MoneyBooster, 1, Note());
  // Durations of 0 and -1 are already used up, so even a tick of 0 ends them, while the timer of 1
  // loses nothing.
  timers.Tick(0);
  EXPECT_EQ(ended, (std::vector<BoosterType>{BoosterType::SpeedBooster, BoosterType::StackBooster}));
  EXPECT_TRUE(timers.Has(BoosterType::MoneyBooster));
}

TEST_F(BoosterTimersTest, AnEndStepMayChangeTheTimersDuringTheTick) {
  // A refresh from inside an end step: the new timer counts from the next tick.
  timers.Add(BoosterType::SpeedBooster, 1, [this](BoosterType k) {
    ended.push_back(k);
    // Added during a tick of 1, this timer must not lose that 1 at once; it takes the two later
    // halves to end it.
    timers.Add(BoosterType::SpeedBooster, 1, Note());
    timers.Remove(BoosterType::StackBooster);
  });
  timers.Add(BoosterType::StackBooster, 1, Note());
  timers.Tick(1);
  // The stack timer was removed by the first end step, yet still ends in this tick.
  EXPECT_EQ(ended, (std::vector<BoosterType>{BoosterType::SpeedBooster, BoosterType::StackBooster}));
  EXPECT_TRUE(timers.Has(BoosterType::SpeedBooster));
  timers.Tick(0.5f);
  EXPECT_EQ(ended.size(), 2u);
  timers.Tick(0.5f);
  EXPECT_EQ(ended.size(), 3u);
}

}  // namespace
