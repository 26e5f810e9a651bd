#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Refactoring::tutorial {

// The hand of a tutorial hint that points at a button of the screen: it stands on its target
// wherever the target's window slides, bobs so the eye finds it, and hides while the target is
// not on screen. It lives on a screen canvas drawn above the target's.
class TutorialPointer : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void LateUpdate() override;

  engine::Ref<engine::RectTransform> _target;
  // What is drawn; switched off while the target is hidden.
  engine::Ref<engine::GameObject> _visual;
  // From the target's centre to the pointer's tip, in the canvas's reference units.
  engine::Vector2 _offset{0.0f, 0.0f};
  float _bobHeight = 24.0f;
  float _bobPeriod = 0.8f;

 private:
  void Follow();
  float elapsed = 0.0f;
};

}  // namespace Refactoring::tutorial
