// The frame loop's own overhead: behaviours that do nothing and routines that wait a frame.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace {

struct Idle : engine::Behaviour {
  void Update() override {}
};

void BM_FrameWithIdleBehaviours(benchmark::State& state) {
  engine::testing::World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.Create()->AddComponent<Idle>();
  // The first step runs before the timed loop, so start-up work stays out of the figure.
  world.Step();
  for (auto _ : state) world.Step();
  // An inverted rate is time divided by count: 10,000 behaviours over 100 frames are a million
  // updates, so 20 ms comes out as 20 ns each.
  state.counters["ns_per_behaviour"] =
      benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(10000);

// Never finishes, so the number of waiting routines stays at n for the whole run.
engine::Routine EveryFrame() {
  for (;;) co_await engine::NextFrame{};
}

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
  engine::testing::World world;
  const int n = static_cast<int>(state.range(0));
  // One host carries all the routines, so only a single Update call is mixed into their cost.
  auto* host = world.Create()->AddComponent<Idle>();
  for (int i = 0; i < n; ++i) host->StartCoroutine(EveryFrame());
  world.Step();
  for (auto _ : state) world.Step();
  state.counters["ns_per_routine"] =
      benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1000);

}  // namespace
