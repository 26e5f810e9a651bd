#pragma once

#include <cstdint>

namespace engine {

// The game's one source of randomness; seeded, so a run with the same seed repeats exactly.
class Random {
 public:
  static void InitState(std::uint64_t seed);
  // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [min, max], both ends included.
  static float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  static float value();

 private:
  static std::uint64_t Next();
};

}  // namespace engine
