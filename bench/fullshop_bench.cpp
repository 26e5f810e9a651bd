// One headless frame of a full shop on the real scenes (every zone bought, every helper and
// carrier at work, 40 customers, 300 toys in the air), and the memory the process holds then.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/FullShop.h"

namespace {

void BM_FullShopFrame(benchmark::State& state) {
  engine::testing::World world;
  fullshop::FullShop shop(static_cast<int>(state.range(0)));
  std::string error;
  if (!shop.Start(world, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  double totalUs = 0.0;
  double customers = 0.0, flights = 0.0;
  for (auto _ : state) {
    shop.TopUp();
    customers += shop.customers();
    flights += shop.flights();
    auto t0 = std::chrono::steady_clock::now();
    world.Step();
    totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["us_per_full_shop_frame"] = totalUs / frames;
  state.counters["customers"] = customers / frames;
  state.counters["flights"] = flights / frames;
  state.counters["resident_mb"] = fullshop::ResidentMegabytes();
  state.counters["zones"] = static_cast<double>(ZonesRegistry::Instance->Zones().size());
  state.counters["shelves"] = shop.shelves();
  int errors = 0;
  for (const auto& e : world.logs().entries())
    if (e.level == engine::LogLevel::Error) {
      if (errors++ == 0) state.SetLabel(e.message);
    }
  state.counters["errors"] = errors;
}
// At 40 customers it is the full shop; at 10 and 20 it shows how the cost grows with them.
BENCHMARK(BM_FullShopFrame)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
