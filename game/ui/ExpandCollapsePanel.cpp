/*
 * Drives the panel with one tween sequence at a time, built from a size step, a fade step and
 * callbacks between them. Awake starts the first sequence and Toggle starts the later ones; both
 * set the state to Switching beforehand, because Expand and Collapse leave it alone. Finish ends
 * every sequence by storing the reached state and raising SwitchFinished.
 */
#include "game/ui/ExpandCollapsePanel.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_COMPONENT(ExpandCollapsePanel);

namespace engine {
namespace {
// The numbers must match the values of PanelState.
constexpr EnumEntry kPanelStates[] = {{"Expanded", 0}, {"Collapsed", 1}, {"Switching", 2}};
}
std::span<const EnumEntry> EnumInfo<PanelState>::Entries() {
  return kPanelStates;
}
}  // namespace engine

void ExpandCollapsePanel::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("targetTransform", targetTransform);
  v.Field("toggleButton", toggleButton);
  v.Field("contentCanvasGroup", contentCanvasGroup);
  v.Field("startCondition", startCondition);
  v.Field("expandedSize", expandedSize);
  v.Field("collapsedSize", collapsedSize);
  v.Field("showSizeDuration", showSizeDuration);
  v.Field("hideSizeDuration", hideSizeDuration);
  v.Field("showFadeDuration", showFadeDuration);
  v.Field("hideFadeDuration", hideFadeDuration);
}

void ExpandCollapsePanel::Awake() {
  if (toggleButton) toggleButton->onClick.Add(this, &ExpandCollapsePanel::Toggle);
  // The first animation brings the panel into its starting state; nobody is told it began.
  state = PanelState::Switching;
  // Any start condition other than Expanded collapses the panel. SwitchFinished is still raised
  // when this first sequence ends.
  if (startCondition == PanelState::Expanded)
    Expand();
  else
    Collapse();
}

void ExpandCollapsePanel::Toggle() {
  if (state == PanelState::Switching) return;
  const PanelState was = state;
  state = PanelState::Switching;
  if (was == PanelState::Expanded) {
    Collapse();
    SwitchStarted.Invoke(PanelState::Collapsed);
  } else {
    Expand();
    SwitchStarted.Invoke(PanelState::Expanded);
  }
}

// Tweens a factor from 0 to 1 and blends the two sizes by it. From (400, 100) to (400, 400), a
// factor of 0.5 gives (400, 250). The start is the given size, not the current one, so the
// rectangle jumps to it if it differs.
engine::Tween ExpandCollapsePanel::SizeStep(engine::Vector2 from, engine::Vector2 to, float duration) {
  engine::Ref<engine::RectTransform> rect = targetTransform;
  // Both lambdas outlive this call, so they share ownership of the factor.
  auto factor = std::make_shared<float>(0.0f);
  return engine::Tween::To([factor] { return *factor; },
                           [factor, rect, from, to](float f) {
                             *factor = f;
                             // Keeps the size between the two ends even if the tween's value
                             // overshoots.
                             const float t = std::clamp(f, 0.0f, 1.0f);
                             if (rect) rect->SetSizeDelta(from + (to - from) * t);
                           },
                           1.0f, duration, this);
}

engine::Tween ExpandCollapsePanel::FadeStep(float alpha, float duration) {
  if (engine::CanvasGroup* group = contentCanvasGroup.get())
    return engine::TweenShortcuts::Fade(group, alpha, duration);
  // Without a canvas group, an empty tween of the same length keeps the sequence's timing.
  return engine::Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, duration, this);
}

void ExpandCollapsePanel::SetContentActive(bool active) {
  if (engine::CanvasGroup* group = contentCanvasGroup.get()) group->gameObject()->SetActive(active);
}

void ExpandCollapsePanel::Finish(PanelState reached) {
  // Set before the event, so listeners read the reached state rather than Switching.
  state = reached;
  SwitchFinished.Invoke(reached);
}

void ExpandCollapsePanel::Expand() {
  // The content is activated only after the growth, then fades in.
  sequence_ = engine::Sequence::Create();
  sequence_.Append(SizeStep(collapsedSize, expandedSize, showSizeDuration))
      .AppendCallback([this] { SetContentActive(true); })
      .Append(FadeStep(1.0f, showFadeDuration))
      .AppendCallback([this] { Finish(PanelState::Expanded); });
  sequence_.SetTarget(this);
}

void ExpandCollapsePanel::Collapse() {
  sequence_ = engine::Sequence::Create();
  sequence_.Append(FadeStep(0.0f, hideFadeDuration))
      .AppendCallback([this] { SetContentActive(false); })
      .Append(SizeStep(expandedSize, collapsedSize, hideSizeDuration))
      .AppendCallback([this] { Finish(PanelState::Collapsed); });
  sequence_.SetTarget(this);
}
