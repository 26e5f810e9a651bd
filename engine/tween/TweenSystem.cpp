/*
 * Keeps the running tweens in one list and advances them from a hook on the engine's Tweens phase.
 * Add only appends and Update erases only after its loop, so callbacks can create or kill tweens
 * while the list is being walked.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(FramePhase::Tweens, [this] { Update(); });
}

TweenSystem::~TweenSystem() {
  engine_.RemoveHook(hook_);
}

TweenSystem& TweenSystem::Current() {
  Engine* e = Engine::Current();
  if (!e) throw std::logic_error("Tween: no engine is running");
  return e->System<TweenSystem>();
}

void TweenSystem::Add(std::shared_ptr<tween_detail::TweenCore> tween) {
  tweens_.push_back(std::move(tween));
}

void TweenSystem::Update() {
  const double now = Time::realtimeSinceStartupAsDouble;
  // A negative lastRealTime_ means no frame has been seen yet, so the engine's unscaled delta
  // stands in. Afterwards readings of 12.50 and 12.75 give 0.25; subtracting as doubles keeps
  // small steps exact late in a long session.
  const float realDt =
      lastRealTime_ < 0.0 ? Time::unscaledDeltaTime : static_cast<float>(now - lastRealTime_);
  lastRealTime_ = now;
  const float dt = Time::deltaTime;
  // Tweens made by callbacks below are appended and wait for the next frame.
  const std::size_t n = tweens_.size();
  // Indexed because a callback's Add may reallocate the vector, which would invalidate iterators.
  for (std::size_t i = 0; i < n; ++i) {
    tween_detail::TweenCore* t = tweens_[i].get();
    if (t->killed || t->nested) continue;
    // Caught per tween, so one that throws doesn't keep the later ones from advancing.
    try {
      t->Update(t->realTime ? realDt : dt);
    } catch (const std::exception& e) {
      Log::Error(e.what());
    } catch (...) {
      Log::Error("Unknown exception in a tween");
    }
  }
  std::erase_if(tweens_, [](const auto& t) { return t->killed || t->nested; });
}

int TweenSystem::KillTweensOf(const Object* target, bool complete) {
  if (!target) return 0;
  const std::int64_t id = target->GetInstanceID();
  int n = 0;
  // Completing may start new tweens from callbacks; those are not this call's business.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The copied pointer keeps the tween alive while its callbacks run.
    auto t = tweens_[i];
    if (!t->nested) n += t->KillTweensOf(id, complete);
  }
  return n;
}

bool TweenSystem::IsTweening(const Object* target) const {
  if (!target) return false;
  const std::int64_t id = target->GetInstanceID();
  return std::any_of(tweens_.begin(), tweens_.end(), [id](const auto& t) {
    return !t->nested && !t->killed && !t->TargetDead() && t->AnimatesTarget(id);
  });
}

std::size_t TweenSystem::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed && !t->nested; }));
}

}  // namespace engine
