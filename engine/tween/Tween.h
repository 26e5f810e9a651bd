#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Transform;

// How a rotation tween turns: the short way to the end rotation, or through the Euler angles
// as plain numbers, so that 0 to 360 is a full turn.
enum class RotateMode { Fast, FastBeyond360 };

// A handle to a running tween. Tweens start playing when made and first move at the frame's
// tween step (FramePhase::Tweens), reading their start value then; they run on scaled time
// unless SetUpdate(true) asks for real time. A tween bound to a target (the transform it
// moves, or the object given to To/Fade) dies without completing when the target is
// destroyed, and KillAll(target) stops every tween of that target. A finished tween kills
// itself unless SetAutoKill(false) keeps it for Restart. An empty or dead handle ignores every
// call, so game code may keep handles to tweens that are long gone.
class Tween {
 public:
  Tween() = default;

  // Settings; call them right after making the tween, before its first frame.
  Tween& SetEase(Ease ease);
  // loops = -1 plays forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // true: real time, unaffected by the time scale.
  Tween& SetUpdate(bool realTime);
  Tween& SetTarget(const Object* target);
  Tween& SetAutoKill(bool autoKill);
  // Runs once when the tween reaches its end (or is killed with complete).
  Tween& OnComplete(std::function<void()> callback);

  // Stops it for good; with complete, jumps to the end first and runs OnComplete.
  void Kill(bool complete = false);
  // Jumps to the end and runs OnComplete; a kept tween can then Restart.
  void Complete();
  void Pause();
  void Play();
  // Back to the start values and playing from the beginning (delay included).
  void Restart();

  bool IsActive() const { return core_ && !core_->killed; }
  bool IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
  bool IsComplete() const { return core_ && core_->complete; }
  float duration() const { return core_ ? core_->duration : 0.0f; }
  // Seconds played along all loops (without the delay).
  float elapsed() const { return core_ ? static_cast<float>(core_->position) : 0.0f; }
  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& o) const { return core_ == o.core_; }

  // Any value from a getter and a setter, to `end` over `duration` seconds. With a target,
  // the tween belongs to it (kill by target, dies with it).
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                  const Object* target = nullptr);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                  float duration, const Object* target = nullptr);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                  float duration, const Object* target = nullptr);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                  const Object* target = nullptr);
  static Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                  float duration, const Object* target = nullptr);
  // The alpha of anything that has one (canvas group, image, material colour).
  static Tween Fade(const Object* target, std::function<float()> getAlpha,
                    std::function<void(float)> setAlpha, float endAlpha, float duration);

  // Transform shortcuts; the transform is the target.
  static Tween Move(Transform* t, Vector3 end, float duration);
  static Tween LocalMove(Transform* t, Vector3 end, float duration);
  static Tween LocalMoveX(Transform* t, float end, float duration);
  static Tween LocalMoveY(Transform* t, float end, float duration);
  static Tween LocalMoveZ(Transform* t, float end, float duration);
  static Tween Scale(Transform* t, Vector3 end, float duration);
  static Tween Scale(Transform* t, float end, float duration);
  static Tween Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform* t, Vector3 endEuler, float duration,
                           RotateMode mode = RotateMode::Fast);
  // Shakes the local scale by `punch` and back to where it was, on a linear clock.
  static Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
  static Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);

  // Kills every tween of the target (also steps of sequences that animate it); returns how
  // many went.
  static int KillAll(const Object* target, bool complete = false);
  static bool IsTweening(const Object* target);

 protected:
  explicit Tween(std::shared_ptr<tween_detail::TweenCore> core) : core_(std::move(core)) {}
  static Tween Start(std::shared_ptr<tween_detail::TweenCore> core, const Object* target);
  friend class Sequence;
  std::shared_ptr<tween_detail::TweenCore> core_;
};

template <>
struct EnumInfo<RotateMode> {
  static std::span<const EnumEntry> Entries();
};

}  // namespace engine
