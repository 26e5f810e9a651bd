// Per-frame cost of running tweens and of animators that change state every frame.
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/tween/Tween.h"

namespace {

void BM_RunningTweens(benchmark::State& state) {
  engine::testing::World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    engine::Transform* t = world.Create()->transform();
    // Endless back-and-forth loops keep all n tweens running however many frames are measured.
    // Durations grow by a millisecond each, from 1 s to 5.999 s for 5,000 tweens, so the turning
    // points spread out instead of falling in the same frame.
    engine::Tween::LocalMove(t, {1, 2, 3}, 1.0f + 0.001f * static_cast<float>(i))
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  world.Step();
  for (auto _ : state) world.Step();
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RunningTweens)->Arg(5000);

// Each state moves the machine on to the next one, so every update takes a transition.
template <int Next>
struct Stepper : engine::StateMachineBehaviour {
  // Writes the value that the current state's outgoing transition waits for; Next must therefore
  // match the condition set up in BM_Animators.
  void OnStateUpdate(engine::Animator& a) override { a.SetInteger("Step", Next); }
};
struct BenchStateA : Stepper<1> {};
struct BenchStateB : Stepper<2> {};
struct BenchStateC : Stepper<0> {};
// The controller below names its behaviours by string, so each one has to be registered under that
// name.
ENGINE_REGISTER_STATE_BEHAVIOUR(BenchStateA);
ENGINE_REGISTER_STATE_BEHAVIOUR(BenchStateB);
ENGINE_REGISTER_STATE_BEHAVIOUR(BenchStateC);

void BM_Animators(benchmark::State& state) {
  engine::testing::World world;
  using Mode = engine::AnimatorConditionMode;
  engine::AnimatorController controller;
  // The states form a ring: A writes 1 and opens the way to B, B writes 2 for C, and C writes 0
  // for A. No state's own value meets the condition of the state after it, so each has to run its
  // update before the machine can move on.
  controller.AddParameter("Step", engine::AnimatorParameterType::Int)
      .AddState("A", {"BenchStateA"})
      .AddState("B", {"BenchStateB"})
      .AddState("C", {"BenchStateC"})
      .AddTransition("A", "B", {{"Step", Mode::Equals, 1}})
      .AddTransition("B", "C", {{"Step", Mode::Equals, 2}})
      .AddTransition("C", "A", {{"Step", Mode::Equals, 0}});
  const int n = static_cast<int>(state.range(0));
  // All animators share this one controller by address, so it has to stay alive while the world
  // steps.
  for (int i = 0; i < n; ++i) world.Create()->AddComponent<engine::Animator>()->SetController(&controller);
  world.Step();
  for (auto _ : state) world.Step();
  state.counters["ns_per_animator"] =
      benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Animators)->Arg(1000);

}  // namespace
