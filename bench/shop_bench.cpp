// The shop floor's per-frame services at the sizes a busy shop reaches: the flight service
// with 1,000 items in the air, and 300 container zones whose put and take repeaters are idle.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/shop/MovingItems.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ToyREF.h"

namespace {

using namespace engine;

void BM_Flights(benchmark::State& state) {
  const int items = 1000;
  engine::testing::World world;
  AnimationCurve curve;
  AnimationCurve::MakeEaseInOut(curve, 0, 0, 1, 1);
  auto* flights = world.Create("MovingItems")->AddComponent<MovingItems>();
  flights->_moveCurve.Reset(&curve);
  flights->InitMovingItems();
  // Items fly to slots of holders spread over the floor, as they do in play: each item is
  // already a child of its slot and flies home in world space.
  for (int i = 0; i < items; ++i) {
    GameObject* holder = world.Create("Holder");
    holder->transform()->SetPosition({static_cast<float>(i % 40), 0, static_cast<float>(i / 40)});
    holder->transform()->SetEulerAngles({0, static_cast<float>((i * 37) % 360), 0});
    GameObject* slot = world.Create("Slot");
    slot->transform()->SetParent(holder->transform(), false);
    slot->transform()->SetLocalPosition({0, 0.3f * static_cast<float>(i % 10), 0});
    auto* toy = world.Create("Toy")->AddComponent<ToyREF>();
    toy->transform()->SetPosition({20, 1, 20});
    toy->transform()->SetEulerAngles({0, static_cast<float>((i * 53) % 360), 0});
    toy->transform()->SetParent(slot->transform(), true);
    // Long enough that no flight ends while it is measured.
    flights->MoveItem(toy, slot->transform(), 1e9f, nullptr, MotionType::BasedOnAnimationCurve);
  }
  double totalNs = 0.0;
  std::int64_t steps = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    flights->StepFlights(1.0f / 60.0f);
    totalNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    ++steps;
  }
  if (flights->FlightCount() != items) state.SkipWithError("a flight ended while measured");
  state.counters["ns_per_flight"] = totalNs / static_cast<double>(steps * items);
}
BENCHMARK(BM_Flights)->Unit(benchmark::kMicrosecond);

// 300 container zones (storage zones, which count their take timer every frame) with their
// put and take repeaters idle: nobody is inside. The cost of a whole frame, shared out per zone.
void BM_IdleZones(benchmark::State& state) {
  const int zones = 300;
  engine::testing::World world;
  for (int i = 0; i < zones; ++i) {
    GameObject* go = world.Create("Zone");
    go->transform()->SetPosition({static_cast<float>(i % 20) * 3, 0, static_cast<float>(i / 20) * 3});
    auto* visual = GameObject::Create("Pad", go->transform())->AddComponent<ZoneVisual>();
    auto* zone = go->AddComponent<StorageZone>();
    zone->_zoneVisual.Reset(visual);
    zone->PortableType = PortableType::RedToy;
    for (int s = 0; s < 12; ++s)
      zone->_places.emplace_back(GameObject::Create("Slot", go->transform())->transform());
    zone->Init(false);
  }
  world.Step(30);
  double totalNs = 0.0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    world.Step();
    totalNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    ++frames;
  }
  state.counters["ns_per_zone"] = totalNs / static_cast<double>(frames * zones);
}
BENCHMARK(BM_IdleZones)->Unit(benchmark::kMicrosecond);

}  // namespace
