#pragma once

#include <functional>

// One running timed effect of kind K.
template <class K>
struct BoosterTimer {
  float elapsed = 0;
  float duration = 0;
  K kind{};
  std::function<void(K)> onEnd;

  bool IsFinished() const { return elapsed >= duration; }
};
