#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace platform {

// The random choices of the SDK stand-ins, apart from the game's engine::Random: changing
// an SDK setting, or a service drawing more or fewer numbers, never shifts the game's stream.
// Each service has a stream of its own, seeded from the run's seed and the service's name.
//
// A new stand-in draws from SdkRandom::For("<service>").Range(...), with the same ranges as
// engine::Random (int: upper bound excluded; float: both ends included).
class SdkRandom {
 public:
  // Reseeds every stream from the run's seed (0 after the static reset).
  static void InitState(std::uint64_t seed);
  static SdkRandom& For(std::string_view service);

  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  float value();

  explicit SdkRandom(std::uint64_t seed) : engine_(seed) {}

 private:
  // Fully specified by the standard, so every platform draws the same numbers.
  std::mt19937_64 engine_;
};

}  // namespace platform
