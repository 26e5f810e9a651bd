/*
 * Builds the tween cores behind each factory call and passes the calls made on a handle to the
 * core it shares. A factory wraps a getter and setter in a ValueCore or PunchCore, and Start binds
 * the target, adds the core to the TweenSystem and returns the handle. No getter runs here: the
 * start value is read when the core first moves. Settings need only a core, while playback calls
 * need one that isn't killed. Sequence methods place the core of another handle on a timeline,
 * which from then on drives it.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
using tween_detail::PunchCore;
using tween_detail::SequenceCore;
using tween_detail::TweenCore;
using tween_detail::ValueCore;

// Unclamped, so that overshooting eases overshoot the value too.
float LerpValue(const float& a, const float& b, float t) {
  return a + (b - a) * t;
}
Vector2 LerpValue(const Vector2& a, const Vector2& b, float t) {
  return Vector2::LerpUnclamped(a, b, t);
}
Vector3 LerpValue(const Vector3& a, const Vector3& b, float t) {
  return Vector3::LerpUnclamped(a, b, t);
}
Color LerpValue(const Color& a, const Color& b, float t) {
  // Alpha is blended like the other channels and nothing is clamped: 0.5 to 1 at t = 1.1 gives
  // 1.05.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Quaternion LerpValue(const Quaternion& a, const Quaternion& b, float t) {
  return Quaternion::Slerp(a, b, t);
}

// Callers name T explicitly, because it can't be deduced from a lambda passed as a std::function.
// The start member stays at its default until Startup calls the getter.
template <class T>
std::shared_ptr<ValueCore<T>> MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end,
                                        float duration) {
  auto core = std::make_shared<ValueCore<T>>();
  core->getter = std::move(getter);
  core->setter = std::move(setter);
  // T picks the LerpValue overload, so a new value type needs an overload above.
  core->lerp = [](const T& a, const T& b, float t) { return LerpValue(a, b, t); };
  core->end = end;
  core->duration = duration;
  return core;
}

// Tweens one component of the local position; an axis other than 0 or 1 means z. Start is
// protected in Tween, so the member functions pass it in as a parameter.
Tween AxisMove(Transform* t, int axis, float end, float duration,
               const std::function<Tween(std::shared_ptr<TweenCore>, const Object*)>& start) {
  auto core = MakeValue<float>(
      [t, axis] {
        Vector3 p = t->localPosition();
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
      },
      [t, axis](float v) {
        // The position is read afresh for each write, so tweens on x, y and z can run together
        // without undoing each other. With (1, 2, 3), axis 1 and v = 5, it writes (1, 5, 3).
        Vector3 p = t->localPosition();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        t->SetLocalPosition(p);
      },
      end, duration);
  return start(core, t);
}

Tween RotateTween(Transform* t, Vector3 endEuler, float duration, RotateMode mode, bool local,
                  const std::function<Tween(std::shared_ptr<TweenCore>, const Object*)>& start) {
  // Blends orientations, so an end of 360 degrees is the same orientation as 0 and shows no full
  // turn.
  if (mode == RotateMode::Fast) {
    auto core = MakeValue<Quaternion>([t, local] { return local ? t->localRotation() : t->rotation(); },
                                      [t, local](Quaternion q) {
                                        if (local)
                                          t->SetLocalRotation(q);
                                        else
                                          t->SetRotation(q);
                                      },
                                      Quaternion::Euler(endEuler), duration);
    return start(core, t);
  }
  // Blends the three angles as plain numbers: from 0 to 360, linear progress 0.25 gives 90.
  auto core = MakeValue<Vector3>([t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); },
                                 [t, local](Vector3 e) {
                                   if (local)
                                     t->SetLocalEulerAngles(e);
                                   else
                                     t->SetEulerAngles(e);
                                 },
                                 endEuler, duration);
  return start(core, t);
}

}  // namespace

// The core is copied into Add and moved into the handle only afterwards, since moving it first
// would leave nothing to add. With a target bound, Update drops the tween once that object is
// destroyed instead of calling a setter that holds its pointer. A null target leaves the core
// unbound.
Tween Tween::Start(std::shared_ptr<TweenCore> core, const Object* target) {
  if (target) core->SetTarget(target);
  TweenSystem::Current().Add(core);
  return Tween(std::move(core));
}

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    // Any negative count becomes -1 (endless) and 0 becomes 1, so -5 gives -1 and 3 stays 3. A
    // count of 0 would make the full duration zero.
    core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    core_->loopType = type;
  }
  return *this;
}

// Negative delays become 0. Adding a step to a sequence folds its delay into its place on the
// timeline, so a delay set after that isn't used.
Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
  if (core_) core_->realTime = realTime;
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  if (core_) core_->SetTarget(target);
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (core_) core_->autoKill = autoKill;
  return *this;
}

// Holds a single callback; a second call replaces the first.
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}

// Works on a step of a sequence too: the sequence skips the killed step and plays on.
void Tween::Kill(bool complete) {
  if (IsActive()) core_->Kill(complete);
}

// Steps of a sequence are left out, because the sequence sets their position and completion
// itself.
void Tween::Complete() {
  if (IsActive() && !core_->nested) core_->Finish();
}

// Clears a flag that only Update reads, so the position is kept. A sequence moves its steps
// through Goto, so pausing a single step doesn't hold it.
void Tween::Pause() {
  if (IsActive()) core_->playing = false;
}

// Doesn't rewind: a finished tween that was kept stays at its end until Restart.
void Tween::Play() {
  if (IsActive()) core_->playing = true;
}

void Tween::Restart() {
  if (IsActive() && !core_->nested) core_->Restart();
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                const Object* target) {
  return Start(MakeValue<float>(std::move(getter), std::move(setter), end, duration), target);
}
Tween Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                float duration, const Object* target) {
  return Start(MakeValue<Vector2>(std::move(getter), std::move(setter), end, duration), target);
}
Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                float duration, const Object* target) {
  return Start(MakeValue<Vector3>(std::move(getter), std::move(setter), end, duration), target);
}
Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                const Object* target) {
  return Start(MakeValue<Color>(std::move(getter), std::move(setter), end, duration), target);
}
Tween Tween::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                float duration, const Object* target) {
  return Start(MakeValue<Quaternion>(std::move(getter), std::move(setter), end, duration), target);
}

// The target serves only to bind the tween; the alpha itself is reached through the two callbacks.
Tween Tween::Fade(const Object* target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                  float endAlpha, float duration) {
  return To(std::move(getAlpha), std::move(setAlpha), endAlpha, duration, target);
}

Tween Tween::Move(Transform* t, Vector3 end, float duration) {
  return Start(
      MakeValue<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration),
      t);
}

Tween Tween::LocalMove(Transform* t, Vector3 end, float duration) {
  return Start(MakeValue<Vector3>([t] { return t->localPosition(); },
                                  [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration),
               t);
}

Tween Tween::LocalMoveX(Transform* t, float end, float duration) {
  return AxisMove(t, 0, end, duration, Start);
}
Tween Tween::LocalMoveY(Transform* t, float end, float duration) {
  return AxisMove(t, 1, end, duration, Start);
}
Tween Tween::LocalMoveZ(Transform* t, float end, float duration) {
  return AxisMove(t, 2, end, duration, Start);
}

Tween Tween::Scale(Transform* t, Vector3 end, float duration) {
  return Start(MakeValue<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
                                  end, duration),
               t);
}

Tween Tween::Scale(Transform* t, float end, float duration) {
  return Scale(t, Vector3{end, end, end}, duration);
}

Tween Tween::Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
  return RotateTween(t, endEuler, duration, mode, false, Start);
}

Tween Tween::LocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
  return RotateTween(t, endEuler, duration, mode, true, Start);
}

// Each write is the start scale plus an offset, so other changes to the scale during the punch are
// overwritten. Vibrato 10 over 0.5 seconds gives 5 segments, whose inner peaks at elasticity 1 are
// 1, -0.75, 0.5 and -0.25 times the punch.
Tween Tween::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  auto core = std::make_shared<PunchCore<Vector3>>();
  core->getter = [t] { return t->localScale(); };
  core->setter = [t](Vector3 v) { t->SetLocalScale(v); };
  core->punch = punch;
  core->vibrato = vibrato;
  // At 0 the even peaks only return to the start value; at 1 they swing past it at full amplitude.
  core->elasticity = Mathf::Clamp01(elasticity);
  core->duration = duration;
  // Replaces the OutQuad default, which would crowd the swings into the early part of the punch.
  core->ease = Ease::Linear;
  return Start(core, t);
}

Tween Tween::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  auto core = std::make_shared<PunchCore<Vector3>>();
  core->getter = [t] { return t->localPosition(); };
  core->setter = [t](Vector3 v) { t->SetLocalPosition(v); };
  core->punch = punch;
  core->vibrato = vibrato;
  core->elasticity = Mathf::Clamp01(elasticity);
  core->duration = duration;
  core->ease = Ease::Linear;
  return Start(core, t);
}

int Tween::KillAll(const Object* target, bool complete) {
  Engine* e = Engine::Current();
  // A null target kills nothing; it doesn't stand for tweens without a target.
  if (!e || !target) return 0;
  TweenSystem* s = e->FindSystem<TweenSystem>();
  return s ? s->KillTweensOf(target, complete) : 0;
}

bool Tween::IsTweening(const Object* target) {
  Engine* e = Engine::Current();
  if (!e) return false;
  TweenSystem* s = e->FindSystem<TweenSystem>();
  return s && s->IsTweening(target);
}

std::span<const EnumEntry> EnumInfo<RotateMode>::Entries() {
  // The numbers equal the enumerator values, and static storage keeps the returned span valid.
  static const EnumEntry entries[] = {{"Fast", 0}, {"FastBeyond360", 1}};
  return entries;
}

// The empty sequence is already playing when it is returned, so its steps must be added before its
// first Goto marks it started.
Sequence Sequence::Create() {
  auto core = std::make_shared<SequenceCore>();
  TweenSystem::Current().Add(core);
  return Sequence(std::move(core));
}

Sequence& Sequence::Append(const Tween& step) {
  if (IsActive() && step.core_) {
    // Must come before Add, which lengthens the duration: at 1.0, a 0.5 second step starts at 1.0
    // and moves the end to 1.5. A Join then starts at 1.0 as well, and if it lasts 0.8 seconds the
    // end becomes 1.8.
    seq()->lastAppendAt = seq()->duration;
    seq()->Add(seq()->duration, step.core_);
  }
  return *this;
}

Sequence& Sequence::Join(const Tween& step) {
  if (IsActive() && step.core_) seq()->Add(seq()->lastAppendAt, step.core_);
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& step) {
  if (IsActive() && step.core_) {
    // A following Join lines up with the inserted step, while Append still goes to the end of the
    // timeline.
    seq()->lastAppendAt = at;
    seq()->Add(at, step.core_);
  }
  return *this;
}

// The callback takes no time and leaves lastAppendAt alone, so a Join after it still starts with
// the tween before it.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (IsActive()) seq()->AddCallback(seq()->duration, std::move(callback));
  return *this;
}

// Lengthens the timeline without adding an item: after a 0.5 second step and a 0.2 second
// interval, the next step starts at 0.7. Zero and negative gaps are ignored, and a started
// sequence keeps its length because its loop positions are computed from it.
Sequence& Sequence::AppendInterval(float seconds) {
  if (IsActive() && seconds > 0.0f && !seq()->started) seq()->duration += seconds;
  return *this;
}

}  // namespace engine
