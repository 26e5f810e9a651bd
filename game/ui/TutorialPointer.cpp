#include "game/ui/TutorialPointer.h"

#include <cmath>
#include <numbers>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace Refactoring::tutorial {

ENGINE_REGISTER_COMPONENT(TutorialPointer);

void TutorialPointer::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_target", _target);
  v.Field("_visual", _visual);
  v.Field("_offset", _offset);
  v.Field("_bobHeight", _bobHeight, {0.0f, 1000.0f});
  v.Field("_bobPeriod", _bobPeriod, {0.05f, 60.0f});
}

void TutorialPointer::OnEnable() {
  elapsed = 0.0f;
  Follow();
}

void TutorialPointer::LateUpdate() {
  elapsed += engine::Time::unscaledDeltaTime;
  Follow();
}

void TutorialPointer::Follow() {
  engine::RectTransform* target = _target.get();
  const bool shown = target && target->gameObject()->activeInHierarchy();
  if (engine::GameObject* visual = _visual.get(); visual && visual->activeSelf() != shown)
    visual->SetActive(shown);
  if (!shown) return;
  // Both canvases draw over the screen, where world units are pixels.
  const auto corners = target->GetWorldCorners();
  const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
  // A hint's canvas that has just been switched on is placed over the screen only at the end
  // of the frame; a position worked out before that would land at the wrong spot for the
  // first picture of a stage. Placing it first is cheap and changes nothing once it is placed.
  if (engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr) root->UpdateRoot();
  if (auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent())) parent->SyncChain();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  const float bob = _bobHeight * std::abs(std::sin(elapsed * std::numbers::pi_v<float> / _bobPeriod));
  transform()->SetPosition(
      {centre.x + _offset.x * scale, centre.y + (_offset.y + bob) * scale, transform()->position().z});
}

}  // namespace Refactoring::tutorial
