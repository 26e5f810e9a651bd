#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/characters/BoosterTimer.h"

// The running timed effects of one owner (the player's speed and stack boosts), in the order
// they were added. Several timers of one kind may run at once.
template <class K>
class BoosterTimers {
 public:
  // Does not look for a timer of the same kind: callers that want one per kind Remove first.
  void Add(K kind, float duration, std::function<void(K)> onEnd) {
    auto timer = std::make_shared<BoosterTimer<K>>();
    timer->duration = duration;
    timer->kind = kind;
    timer->onEnd = std::move(onEnd);
    timers_.push_back(std::move(timer));
  }

  bool Has(K kind) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) { return t->kind == kind; });
  }

  // Ends every timer of the kind silently: their end steps do not run.
  void Remove(K kind) {
    std::erase_if(timers_, [&](const auto& t) { return t->kind == kind; });
  }

  // An end step may add, test or remove timers: the tick walks the list as it was when the
  // tick began, so a timer added now counts from the next tick, and one removed now still
  // counts in this one.
  void Tick(float delta) {
    const auto snapshot = timers_;
    for (const auto& timer : snapshot) {
      timer->elapsed += delta;
      if (!timer->IsFinished()) continue;
      std::erase(timers_, timer);
      engine::Log::Info("ENDED");
      if (timer->onEnd) timer->onEnd(timer->kind);
    }
  }

  int Count() const { return static_cast<int>(timers_.size()); }

 private:
  std::vector<std::shared_ptr<BoosterTimer<K>>> timers_;
};
