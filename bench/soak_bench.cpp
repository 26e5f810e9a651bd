// An hour of restless play on the real scenes, from a fresh store and from a shop with every
// zone bought: random joystick input from a seeded generator, headless, as fast as the machine
// runs it. Reports what a maintainer asks of a long session: did the books balance, did
// anything log an error, did memory stay flat.
//
// TOYSHOP_SOAK_SECONDS sets the game time (default 3600) for a shorter look.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "tests/game/ShopSoak.h"

namespace {

using shopplay::ShopSoak;

float SoakSeconds() {
  const char* s = std::getenv("TOYSHOP_SOAK_SECONDS");
  const float seconds = s ? std::strtof(s, nullptr) : 0.0f;
  return seconds > 0.0f ? seconds : 3600.0f;
}

void BM_Soak(benchmark::State& state) {
  const bool fullShop = state.range(0) != 0;
  const float seconds = SoakSeconds();
  // Memory is compared from the end of the first tenth on, once pools and caches have grown to
  // what the shop needs.
  const float warmUp = seconds / 10.0f;
  for (auto _ : state) {
    engine::testing::World world;
    shopplay::ShopPlay play(world);
    play.StopRecording();
    if (!(fullShop ? ShopSoak::StoreFullShop(play) : play.Start())) {
      state.SkipWithError("the shop did not start");
      return;
    }
    ShopSoak soak(play, fullShop ? 11 : 7);
    // The harness keeps every log line it hears; the game itself writes them out and keeps
    // none. Counting the errors a minute at a time and letting the lines go keeps the harness
    // out of the memory figures.
    int errors = 0;
    auto countErrors = [&world, &errors] {
      for (const engine::LogEntry& e : world.logs().entries()) errors += e.level == engine::LogLevel::Error;
      world.logs().Clear();
    };
    auto playCounting = [&soak, &countErrors](float total) {
      for (float played = 0.0f; played < total; played += 60.0f) {
        soak.Play(std::min(60.0f, total - played));
        countErrors();
      }
    };
    soak.Begin();
    const auto start = std::chrono::steady_clock::now();
    playCounting(warmUp);
    const long rssAfterWarmUp = ShopSoak::ResidentKilobytes();
    const std::size_t objectsAfterWarmUp = ShopSoak::ObjectsBesideCustomers();
    playCounting(seconds - warmUp);
    const bool settled = soak.Settle();
    countErrors();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const shopplay::MoneyBooks books = soak.Books();
    state.counters["game_seconds"] = seconds;
    state.counters["wall_seconds"] = wall;
    state.counters["money_earned"] = static_cast<double>(books.earned);
    state.counters["money_spent"] = static_cast<double>(books.spent);
    state.counters["money_discrepancy"] = static_cast<double>(books.Discrepancy()) + (settled ? 0.0 : 1e9);
    state.counters["errors_logged"] = errors;
    state.counters["metres_walked"] = soak.MetresWalked();
    state.counters["windows_closed"] = soak.WindowsClosed();
    state.counters["rss_mb"] = static_cast<double>(ShopSoak::ResidentKilobytes()) / 1024.0;
    state.counters["rss_growth_mb"] =
        static_cast<double>(ShopSoak::ResidentKilobytes() - rssAfterWarmUp) / 1024.0;
    state.counters["objects_growth"] =
        static_cast<double>(ShopSoak::ObjectsBesideCustomers()) - static_cast<double>(objectsAfterWarmUp);
    if (books.Discrepancy() != 0 || errors > 0 || !settled) state.SkipWithError(books.Describe().c_str());
  }
}
BENCHMARK(BM_Soak)->ArgName("full_shop")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
