/*
 * Turns settings held as component fields into one tween and controls its playback. Start, Play
 * and Restart call Create when there is no live tween; otherwise Play and Restart act on the one
 * held in tween_. Create picks the factory by animation type and then applies the shared settings.
 * The fields are read only there, so changing one doesn't alter a tween that already exists.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TweenAnimation);

std::span<const EnumEntry> EnumInfo<TweenAnimationType>::Entries() {
  // The numbers equal the enumerator values; a new type needs an entry here and a case in Create.
  static const EnumEntry entries[] = {{"Move", 0},          {"LocalMove", 1},   {"Scale", 2},
                                      {"Rotate", 3},        {"LocalRotate", 4}, {"PunchScale", 5},
                                      {"PunchPosition", 6}, {"Fade", 7},        {"Color", 8}};
  return entries;
}

void TweenAnimation::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("animationType", animationType);
  v.Field("target", target);
  v.Field("endValue", endValue);
  v.Field("endAlpha", endAlpha);
  v.Field("endColor", endColor);
  v.Field("duration", duration);
  v.Field("delay", delay);
  v.Field("easeType", easeType);
  // The lower bound is -1 because that value means endless.
  v.Field("loops", loops, {-1, 1000000});
  v.Field("loopType", loopType);
  v.Field("isRelative", isRelative);
  v.Field("rotateMode", rotateMode);
  v.Field("vibrato", vibrato);
  v.Field("elasticity", elasticity);
  v.Field("ignoreTimeScale", ignoreTimeScale);
  v.Field("autoPlay", autoPlay);
}

void TweenAnimation::Start() {
  // Play may have made the tween before this runs, and a second one would write the same value
  // alongside it.
  if (autoPlay && !tween_.IsActive()) Create();
}

void TweenAnimation::OnDestroy() {
  // The target may be another object that outlives this component, so its tween has to be stopped
  // here. The value stays where it is and no completion callback runs.
  tween_.Kill();
}

void TweenAnimation::Play() {
  // A finished tween still counts as active because auto-kill is off, so Play doesn't replay it;
  // Restart does.
  if (!tween_.IsActive())
    Create();
  else
    tween_.Play();
}

void TweenAnimation::Pause() {
  tween_.Pause();
}

void TweenAnimation::Restart() {
  if (!tween_.IsActive())
    Create();
  else
    tween_.Restart();
}

// Relative ends are worked out once, here: a position of (1, 0, 0) with an endValue of (0, 2, 0)
// ends at (1, 2, 0). Restarting the live tween keeps that end, so replays don't add up.
void TweenAnimation::Create() {
  Transform* t = target ? target.get() : transform();
  if (!t) return;
  Vector3 end = endValue;
  switch (animationType) {
    case TweenAnimationType::Move:
      tween_ = Tween::Move(t, isRelative ? t->position() + end : end, duration);
      break;
    case TweenAnimationType::LocalMove:
      tween_ = Tween::LocalMove(t, isRelative ? t->localPosition() + end : end, duration);
      break;
    case TweenAnimationType::Scale:
      tween_ = Tween::Scale(t, isRelative ? t->localScale() + end : end, duration);
      break;
    case TweenAnimationType::Rotate:
      tween_ = Tween::Rotate(t, isRelative ? t->eulerAngles() + end : end, duration, rotateMode);
      break;
    case TweenAnimationType::LocalRotate:
      tween_ = Tween::LocalRotate(t, isRelative ? t->localEulerAngles() + end : end, duration, rotateMode);
      break;
    case TweenAnimationType::PunchScale:
      // For punches endValue is the size of the swing, and isRelative plays no part.
      tween_ = Tween::PunchScale(t, end, duration, vibrato, elasticity);
      break;
    case TweenAnimationType::PunchPosition:
      tween_ = Tween::PunchPosition(t, end, duration, vibrato, elasticity);
      break;
    case TweenAnimationType::Fade:
      if (auto* group = t->gameObject()->GetComponent<CanvasGroup>()) {
        // Relative alpha is added to the current one: 1 with an endAlpha of -0.4 fades to 0.6.
        tween_ = TweenShortcuts::Fade(group, isRelative ? group->alpha() + endAlpha : endAlpha, duration);
      } else if (auto* graphic = t->gameObject()->GetComponent<Graphic>()) {
        tween_ =
            TweenShortcuts::Fade(graphic, isRelative ? graphic->color().a + endAlpha : endAlpha, duration);
      } else {
        Log::Warning("TweenAnimation on \"" + name() + "\": \"" + t->gameObject()->name() +
                     "\" has no canvas group or graphic to fade");
        // Returns before the shared settings, leaving tween_ inactive, so the next Play or Restart
        // tries again.
        return;
      }
      break;
    case TweenAnimationType::Color: {
      auto* graphic = t->gameObject()->GetComponent<Graphic>();
      if (!graphic) {
        Log::Warning("TweenAnimation on \"" + name() + "\": \"" + t->gameObject()->name() +
                     "\" has no graphic to colour");
        return;
      }
      tween_ = TweenShortcuts::ColorTo(graphic, endColor, duration);
      break;
    }
  }
  // Punches keep their linear clock unless the data asks for another ease.
  const bool punch =
      animationType == TweenAnimationType::PunchScale || animationType == TweenAnimationType::PunchPosition;
  // OutQuad is the field's default, so on a punch it counts as not chosen and the clock stays
  // linear.
  if (!punch || easeType != Ease::OutQuad) tween_.SetEase(easeType);
  // Without auto-kill the tween stays active after its end, which lets Restart rewind it instead
  // of creating another.
  tween_.SetLoops(loops, loopType).SetDelay(delay).SetUpdate(ignoreTimeScale).SetAutoKill(false);
}

}  // namespace engine
