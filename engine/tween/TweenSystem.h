#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// The engine's running tweens. They advance once per frame at FramePhase::Tweens, in the order
// they were made; tweens made while tweens advance start on the next frame. Scaled tweens take
// the frame's deltaTime, real-time ones the real time that passed since the last frame.
class TweenSystem : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;

  // The current engine's system; throws when there is no engine.
  static TweenSystem& Current();

  void Add(std::shared_ptr<tween_detail::TweenCore> tween);
  void Update();
  int KillTweensOf(const Object* target, bool complete);
  bool IsTweening(const Object* target) const;
  // Tweens that are still alive (playing, paused or kept after completion).
  std::size_t activeCount() const;

 private:
  Engine& engine_;
  int hook_ = 0;
  std::vector<std::shared_ptr<tween_detail::TweenCore>> tweens_;
  double lastRealTime_ = -1.0;
};

}  // namespace engine
