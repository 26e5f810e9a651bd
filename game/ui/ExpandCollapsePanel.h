#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PanelState.h"

// A rectangle that grows to its expanded size and shrinks to its collapsed one; its content
// fades out before it shrinks and fades in once it has grown. A switch runs to its end: a
// toggle meanwhile is ignored.
class ExpandCollapsePanel : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  void Toggle();
  void AddSwitchStartedListener(const engine::Event<PanelState>::Handler& h) { SwitchStarted.Add(h); }
  void AddSwitchFinishedListener(const engine::Event<PanelState>::Handler& h) { SwitchFinished.Add(h); }

  engine::Ref<engine::RectTransform> targetTransform;
  // The control that toggles the panel, when the scene gives one.
  engine::Ref<engine::Button> toggleButton;
  engine::Ref<engine::CanvasGroup> contentCanvasGroup;
  PanelState startCondition = PanelState::Expanded;
  engine::Vector2 expandedSize{400.0f, 400.0f};
  engine::Vector2 collapsedSize{400.0f, 100.0f};
  float showSizeDuration = 0.3f;
  float hideSizeDuration = 0.3f;
  float showFadeDuration = 0.2f;
  float hideFadeDuration = 0.2f;

  PanelState state = PanelState::Expanded;
  engine::Event<PanelState> SwitchStarted;
  engine::Event<PanelState> SwitchFinished;

 private:
  void Expand();
  void Collapse();
  engine::Tween SizeStep(engine::Vector2 from, engine::Vector2 to, float duration);
  engine::Tween FadeStep(float alpha, float duration);
  void SetContentActive(bool active);
  void Finish(PanelState reached);

  engine::Sequence sequence_;
};
