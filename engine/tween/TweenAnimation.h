#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class TweenAnimationType {
  Move,
  LocalMove,
  Scale,
  Rotate,
  LocalRotate,
  PunchScale,
  PunchPosition,
  Fade,
  Color
};

template <>
struct EnumInfo<TweenAnimationType> {
  static std::span<const EnumEntry> Entries();
};

// A tween set up in scene data and played on its object (or on `target`). With autoPlay it
// starts when the component starts; otherwise the first Play starts it. It is kept after it
// finishes, so Restart can replay it; Pause holds it where it is and Play goes on from there.
// Fade animates the alpha of the target object's canvas group (or, without one, of its
// graphic) to `endAlpha`; Color animates its graphic's colour to `endColor`.
class TweenAnimation : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;

  void Play();
  void Pause();
  void Restart();
  bool isPlaying() const { return tween_.IsPlaying(); }
  const Tween& tween() const { return tween_; }

  TweenAnimationType animationType = TweenAnimationType::Scale;
  Ref<Transform> target;  // none: this object's transform
  Vector3 endValue{1, 1, 1};
  float endAlpha = 0.0f;
  engine::Color endColor = engine::Color::white();
  float duration = 1.0f;
  float delay = 0.0f;
  Ease easeType = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool isRelative = false;
  RotateMode rotateMode = RotateMode::Fast;
  int vibrato = 10;
  float elasticity = 1.0f;
  bool ignoreTimeScale = false;
  bool autoPlay = true;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Create();
  Tween tween_;
};

}  // namespace engine
