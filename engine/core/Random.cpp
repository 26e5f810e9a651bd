/*
 * Keeps one generator state for the whole program, which InitState fills from a seed. Both Range
 * overloads and value draw from Next, which advances that state, so the order of calls decides
 * what each caller gets.
 */
#include "engine/core/Random.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
// xoshiro256** seeded through splitmix64: small, fast, and the same on every platform.
std::uint64_t s[4];

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

const StaticReset reset([] { Random::InitState(0); });
}  // namespace

void Random::InitState(std::uint64_t seed) {
  std::uint64_t x = seed;
  // SplitMix advances x through its reference, so the four words differ even for seed 0; an
  // all-zero state would yield zeros forever.
  for (auto& v : s) v = SplitMix(x);
}

std::uint64_t Random::Next() {
  const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range draws nothing and leaves the sequence where it was.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Range(3, 7) has span 4, so a draw of 10 gives 3 + 10 % 4 = 5.
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(Next() % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
  return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
