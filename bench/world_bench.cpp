// A shop-sized floor with 100 customers walking between random spots and 300 zone triggers:
// the cost of one frame of physics contacts and crowd navigation together.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/testing/World.h"

namespace {

using namespace engine;

struct Wanderer : Behaviour {
  // Has to be set before the first step, since Update uses it without a null check.
  NavMeshAgent* agent = nullptr;
  int enters = 0;
  void Update() override {
    // A new target is drawn only when no path is still being worked out and less than half a unit
    // is left. Targets stay within 18 of the centre, two units inside the floor's edge.
    if (!agent->pathPending() && agent->remainingDistance() < 0.5f)
      agent->SetDestination({Random::Range(-18.0f, 18.0f), 0, Random::Range(-18.0f, 18.0f)});
  }
  void OnTriggerEnter(Collider*) override { ++enters; }
};

void BM_ShopFloorFrame(benchmark::State& state) {
  engine::testing::World world;
  GameObject* floor = world.Create("floor");
  floor->transform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
  // A few shelves to walk round.
  for (int i = 0; i < 6; ++i) {
    GameObject* shelf = world.Create("shelf");
    // Shelves stand at x -12 to 13 in steps of 5 and are one unit wide, which leaves gaps of 4 to
    // walk through. In z they reach from 1 to 7.
    shelf->transform()->SetPosition({-12.0f + 5.0f * static_cast<float>(i), 1, 4});
    shelf->AddComponent<BoxCollider>()->size = {1, 2, 6};
  }
  // Added after the shelves, so their boxes are already there when the mesh is built.
  floor->AddComponent<NavMeshSurface>();
  for (int i = 0; i < 300; ++i) {
    GameObject* zone = world.Create("zone");
    // Twenty columns by fifteen rows: zone 299 lands at x 19, z 17.4. The boxes are 1.2 wide on a
    // grid of 2 by 2.6, so they never overlap and walkers keep crossing their edges.
    zone->transform()->SetPosition(
        {-19.0f + static_cast<float>(i % 20) * 2.0f, 0.5f, -19.0f + static_cast<float>(i / 20) * 2.6f});
    auto* box = zone->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {1.2f, 1, 1.2f};
  }
  for (int i = 0; i < 100; ++i) {
    GameObject* bot = world.Create("bot");
    // Everyone starts in a strip at the low z end, well clear of the shelves.
    bot->transform()->SetPosition({Random::Range(-18.0f, 18.0f), 0, Random::Range(-18.0f, -14.0f)});
    bot->AddComponent<CapsuleCollider>()->radius = 0.4f;
    auto* w = bot->AddComponent<Wanderer>();
    w->agent = bot->AddComponent<NavMeshAgent>();
  }
  world.Step(30);
  double totalUs = 0.0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    world.Step();
    totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
  }
  // The counter divides the summed time by the number of iterations.
  state.counters["us_per_frame"] = benchmark::Counter(totalUs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShopFloorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
