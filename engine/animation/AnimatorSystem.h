#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Animator;

// Updates the enabled animators once per frame at FramePhase::AfterRoutines, in the order
// they were enabled. An exception in one machine is logged and the others still run.
class AnimatorSystem : public EngineSystem {
 public:
  explicit AnimatorSystem(Engine& engine);
  ~AnimatorSystem() override;

  void Add(Animator* animator);
  void Remove(Animator* animator);
  void Update();
  std::size_t count() const { return animators_.size() - holes_; }

 private:
  Engine& engine_;
  int hook_ = 0;
  std::vector<Animator*> animators_;
  std::size_t holes_ = 0;
};

}  // namespace engine
