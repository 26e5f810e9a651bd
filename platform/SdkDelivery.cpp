#include "platform/SdkDelivery.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace platform {

namespace {

struct Waiting {
  std::function<void()> callback;
  std::weak_ptr<char> owner;
  int frame;
  double due;
  std::uint64_t order;
};

struct State {
  std::vector<Waiting> waiting;
  std::uint64_t nextOrder = 0;
};

State& S() {
  static State state;
  return state;
}

engine::StaticReset reset([] { S() = State{}; });

// Frame times summed over seconds drift by a little; a callback due "now" must not slip a
// frame for it.
constexpr double kDueTolerance = 1e-6;

engine::Engine* pumpedEngine = nullptr;

// Before the web requests and the call log's flush, so the lines a callback writes reach
// the file in the same frame.
class SdkDeliveryPump : public engine::EngineSystem {
 public:
  static constexpr int kHookOrder = 800000;

  explicit SdkDeliveryPump(engine::Engine& engine) : engine_(engine) {
    pumpedEngine = &engine;
    engine.AddHook(
        engine::FramePhase::EndOfFrame, [] { SdkDelivery::Deliver(); }, kHookOrder);
  }
  ~SdkDeliveryPump() override {
    if (pumpedEngine == &engine_) pumpedEngine = nullptr;
  }

 private:
  engine::Engine& engine_;
};

}  // namespace

void SdkDelivery::Owner::Post(std::function<void()> callback, double afterSeconds) const {
  engine::Engine* e = engine::Engine::Current();
  if (e && e != pumpedEngine) e->System<SdkDeliveryPump>();
  State& s = S();
  s.waiting.push_back({std::move(callback), life_, engine::Time::frameCount,
                       engine::Time::realtimeSinceStartupAsDouble + std::max(0.0, afterSeconds),
                       s.nextOrder++});
}

void SdkDelivery::Owner::Cancel() {
  life_ = std::make_shared<char>();
}

void SdkDelivery::Deliver() {
  State& s = S();
  const int frame = engine::Time::frameCount;
  const double now = engine::Time::realtimeSinceStartupAsDouble;
  std::vector<Waiting> ready;
  auto split = std::stable_partition(s.waiting.begin(), s.waiting.end(), [&](const Waiting& w) {
    return !w.owner.expired() && (w.frame >= frame || w.due > now + kDueTolerance);
  });
  for (auto it = split; it != s.waiting.end(); ++it)
    if (!it->owner.expired()) ready.push_back(std::move(*it));
  s.waiting.erase(split, s.waiting.end());
  std::sort(ready.begin(), ready.end(), [](const Waiting& a, const Waiting& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Waiting& w : ready) {
    // An earlier callback of this frame may have replaced the service that posted this one.
    if (w.owner.expired()) continue;
    try {
      w.callback();
    } catch (const std::exception& e) {
      engine::Log::Error(e.what());
    } catch (...) {
      engine::Log::Error("Unknown exception");
    }
  }
}

std::size_t SdkDelivery::pendingCount() {
  const auto& w = S().waiting;
  return static_cast<std::size_t>(
      std::count_if(w.begin(), w.end(), [](const Waiting& x) { return !x.owner.expired(); }));
}

}  // namespace platform
