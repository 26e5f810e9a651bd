// The preferences store's commit: the game writes keys all through a frame and the store
// saves them in one transaction at the end of it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/testing/World.h"
#include "platform/PlayerPrefs.h"

namespace {

constexpr int kWrites = 100000;
constexpr int kKeys = 2000;

// 100,000 writes over as many frames as the argument says, of ints, floats and JSON-sized
// strings over 2,000 keys, as a shop in full swing rewrites money, costs and shelf tables.
void BM_PrefsCommitPerFrame(benchmark::State& state) {
  engine::testing::World world;
  platform::PlayerPrefs::Open(world.dataDir());
  const int writesPerFrame = static_cast<int>(state.range(0));
  const int frames = kWrites / writesPerFrame;
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("Key" + std::to_string(i));
  const std::string json = "{\"indexToCount\":{\"0\":12,\"1\":4,\"2\":30,\"3\":7,\"10\":1}}";

  double commitSeconds = 0.0;
  long commits = 0;
  int n = 0;
  for (auto _ : state) {
    double iteration = 0.0;
    for (int f = 0; f < frames; ++f) {
      for (int w = 0; w < writesPerFrame; ++w, ++n) {
        const std::string& key = keys[static_cast<std::size_t>(n % kKeys)];
        switch (n % 3) {
          case 0:
            platform::PlayerPrefs::SetInt(key, n);
            break;
          case 1:
            platform::PlayerPrefs::SetFloat(key, static_cast<float>(n) * 0.5f);
            break;
          default:
            platform::PlayerPrefs::SetString(key, json + std::to_string(n));
        }
      }
      auto t0 = std::chrono::steady_clock::now();
      platform::PlayerPrefs::Save();
      iteration += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      world.Step();
      ++commits;
    }
    state.SetIterationTime(iteration);
    commitSeconds += iteration;
  }
  state.counters["us_per_commit"] = commits ? commitSeconds * 1e6 / static_cast<double>(commits) : 0.0;
  state.counters["writes_per_commit"] = writesPerFrame;
}
BENCHMARK(BM_PrefsCommitPerFrame)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
