#include "platform/SdkRandom.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/StaticReset.h"

namespace platform {

namespace {

struct State {
  std::uint64_t seed = 0;
  std::map<std::string, std::unique_ptr<SdkRandom>, std::less<>> streams;
};

State& S() {
  static State state;
  return state;
}

engine::StaticReset reset([] { SdkRandom::InitState(0); });

// FNV-1a: a stable hash of the service name, so its stream doesn't depend on the order in
// which the services first draw.
std::uint64_t Hash(std::string_view s) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

}  // namespace

void SdkRandom::InitState(std::uint64_t seed) {
  S().seed = seed;
  S().streams.clear();
}

SdkRandom& SdkRandom::For(std::string_view service) {
  auto& streams = S().streams;
  auto it = streams.find(service);
  if (it == streams.end())
    it = streams.emplace(std::string(service), std::make_unique<SdkRandom>(S().seed ^ Hash(service))).first;
  return *it->second;
}

int SdkRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(engine_() % span));
}

float SdkRandom::value() {
  // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
  return static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1);
}

float SdkRandom::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace platform
