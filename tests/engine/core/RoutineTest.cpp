/*
 * Steps a test world frame by frame to check when coroutines resume, pause, stop and report
 * failure. Each test starts routines through a Host component and then compares frame numbers,
 * counters or logs after a known number of steps. The routine lambdas get their state as pointer
 * parameters, which are copied into the coroutine's own frame, and not as captures, which would
 * die with the closure. The pointed-to locals must therefore outlive the routine's last
 * resumption.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

struct Host : Behaviour {};

// Leaves frameDone untouched until the wait ends, so a caller that starts it at -1 can tell "not
// resumed yet" from a frame number.
Routine WaitThenSet(float seconds, bool realtime, int* frameDone) {
  if (realtime)
    co_await WaitForSecondsRealtime(seconds);
  else
    co_await WaitForSeconds(seconds);
  *frameDone = Time::frameCount;
}

TEST(RoutineTest, RunsUpToFirstWaitAndZeroSecondWaitResumesNextFrame) {
  engine::testing::World world;
  auto* host = world.Create()->AddComponent<Host>();
  int before = 0, after = -1;
  // The closure is a temporary that is gone after this statement, while the routine resumes a
  // frame later; the two pointers live on as parameters.
  host->StartCoroutine([](int* b, int* a) -> Routine {
    *b = 1;
    co_await WaitForSeconds(0.0f);
    *a = Time::frameCount;
  }(&before, &after));
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, -1);
  // Read before the step, because stepping advances the frame count.
  int started = Time::frameCount;
  world.Step();
  EXPECT_EQ(after, started + 1);
}

TEST(RoutineTest, ScaledWaitPausesAtTimeScaleZeroRealtimeWaitDoesNot) {
  engine::testing::World world;
  auto* host = world.Create()->AddComponent<Host>();
  int scaled = -1, real = -1;
  host->StartCoroutine(WaitThenSet(1.0f, false, &scaled));
  host->StartCoroutine(WaitThenSet(1.0f, true, &real));
  // Set after both routines have started, so a wait has to follow the scale during its run and not
  // only at its start.
  Time::timeScale = 0.0f;
  world.RunFor(2.0f);
  EXPECT_EQ(scaled, -1);
  EXPECT_EQ(real, 60);  // exactly one second of 60 Hz frames
  Time::timeScale = 1.0f;
  // No scaled time passed during the two seconds before, so the scaled wait still needs its whole
  // second.
  world.RunFor(1.0f);
  EXPECT_GT(scaled, 0);
}

TEST(RoutineTest, StopsWithItsObjectAndByHandle) {
  engine::testing::World world;
  GameObject* go = world.Create();
  auto* host = go->AddComponent<Host>();
  int ticks = 0;
  auto loop = [](int* t) -> Routine {
    for (;;) {
      ++*t;
      co_await NextFrame{};
    }
  };
  RoutineHandle h = host->StartCoroutine(loop(&ticks));
  world.Step(3);
  // One tick runs inside StartCoroutine and one in each step: 1 + 3 = 4.
  EXPECT_EQ(ticks, 4);
  go->SetActive(false);
  world.Step(3);
  EXPECT_EQ(ticks, 4);
  EXPECT_FALSE(world.engine().routines().IsRunning(h));

  // Activating the object again doesn't revive the old routine. The new one ticks once on
  // starting, from 4 to 5, and is stopped before it can tick again.
  go->SetActive(true);
  h = host->StartCoroutine(loop(&ticks));
  host->StopCoroutine(h);
  world.Step();
  EXPECT_EQ(ticks, 5);

  host->StartCoroutine(loop(&ticks));
  Object::Destroy(go);
  world.Step(3);
  // Counts the routines of the whole engine, so the stopped ones must be gone as well as the
  // destroyed object's.
  EXPECT_EQ(world.engine().routines().Count(), 0u);
}

TEST(RoutineTest, NestedRoutineRunsToEndAndCanStopItselfSafely) {
  engine::testing::World world;
  auto* host = world.Create()->AddComponent<Host>();
  std::vector<int> order;
  auto child = [](std::vector<int>* o) -> Routine {
    o->push_back(2);
    co_await NextFrame{};
    o->push_back(3);
  };
  // The child lambda is passed by value, so the outer routine's frame keeps its own copy while it
  // waits for the child.
  host->StartCoroutine([](std::vector<int>* o, decltype(child) c, Host* h) -> Routine {
    o->push_back(1);
    co_await c(o);
    o->push_back(4);
    h->StopAllCoroutines();  // stopping from inside takes effect when it next suspends
    co_await NextFrame{};
    o->push_back(5);
  }(&order, child, host));
  world.Step(3);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST(RoutineTest, WaitUntilAndExceptionsAreLogged) {
  engine::testing::World world;
  auto* host = world.Create()->AddComponent<Host>();
  bool flag = false;
  bool done = false;
  host->StartCoroutine([](bool* f, bool* d) -> Routine {
    // The condition holds a copy of the pointer, so each check reads the flag's current value.
    co_await WaitUntil([f] { return *f; });
    *d = true;
    // Thrown after done is set, so the test can tell a routine that never resumed from one that
    // resumed and failed. The exception must end up in the log and not escape from Step.
    throw std::runtime_error("routine failed");
  }(&flag, &done));
  world.Step(2);
  EXPECT_FALSE(done);
  flag = true;
  world.Step();
  EXPECT_TRUE(done);
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "Exception in routine: routine failed"), 1);
}

TEST(RoutineTest, StartOnInactiveObjectFailsWithWarning) {
  engine::testing::World world;
  GameObject* go = world.Create("sleepy");
  auto* host = go->AddComponent<Host>();
  go->SetActive(false);
  // The null target is never written: the write would come only after the wait, and the start is
  // refused.
  EXPECT_FALSE(host->StartCoroutine(WaitThenSet(0, false, nullptr)));
  EXPECT_TRUE(world.logs().Contains(LogLevel::Warning, "inactive"));
}

}  // namespace
