/*
 * Tints a graphic to show whether a control is usable and whether it is pressed. Pointer events
 * and setters change the state and then call RefreshTint, which picks one colour from it. Enabled
 * controls sit in a shared list, through which RefreshAll repaints them together.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/ComponentWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
constexpr std::array<EnumEntry, 2> kTransitions{{{"None", 0}, {"ColorTint", 1}}};
}  // namespace

std::span<const EnumEntry> EnumInfo<SelectableTransition>::Entries() {
  return kTransitions;
}

Selectable::~Selectable() {
  ComponentWorld<Selectable>::Leave(this);
}

void Selectable::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("interactable", interactable_);
  v.Field("targetGraphic", targetGraphic_);
  v.Field("transition", transition_);
  v.Field("colors", colors_);
}

void Selectable::Awake() {
  // A control built in code without a target tints the graphic on its own object.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  ComponentWorld<Selectable>::Join(this);
  RefreshTint();
}

void Selectable::OnDisable() {
  ComponentWorld<Selectable>::Leave(this);
  pressed_ = false;
  // RefreshTint does nothing for a disabled component, so the tint is taken off here.
  if (Graphic* g = targetGraphic_.get(); g && transition_ == SelectableTransition::ColorTint)
    g->SetTintColor(Color::white());
}

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  // Otherwise a control switched off and on again under a held finger would come back looking
  // pressed.
  if (!v) pressed_ = false;
  RefreshTint();
}

void Selectable::SetTargetGraphic(Graphic* g) {
  if (Graphic* old = targetGraphic_.get(); old && old != g) old->SetTintColor(Color::white());
  targetGraphic_ = g;
  RefreshTint();
}

void Selectable::SetTransition(SelectableTransition t) {
  transition_ = t;
  // RefreshTint leaves the graphic alone without ColorTint, so the last tint has to be removed
  // here.
  if (Graphic* g = targetGraphic_.get(); g && t == SelectableTransition::None)
    g->SetTintColor(Color::white());
  RefreshTint();
}

void Selectable::SetColors(const ColorBlock& c) {
  colors_ = c;
  RefreshTint();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  const std::uint64_t hierarchy = GameObject::hierarchyVersion();
  // The groups' answer is remembered until the group version or the hierarchy changes; the
  // control's own flag is tested beforehand and needs no such check.
  if (groupVersion_ != CanvasGroup::version() || groupHierarchy_ != hierarchy) {
    groupInteractable_ = CanvasGroup::GroupInteractable(transform());
    groupVersion_ = CanvasGroup::version();
    groupHierarchy_ = hierarchy;
  }
  return groupInteractable_;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  RefreshTint();
}

void Selectable::RefreshTint() {
  Graphic* g = targetGraphic_.get();
  if (!g || transition_ != SelectableTransition::ColorTint || !isActiveAndEnabled()) return;
  // Disabled wins over pressed: a group can block the control during a press without clearing
  // pressed_, and the pressed colour returns if the block ends before the release.
  if (!IsInteractable())
    g->SetTintColor(colors_.disabledColor);
  else if (pressed_)
    g->SetTintColor(colors_.pressedColor);
  else
    g->SetTintColor(colors_.normalColor);
}

void Selectable::RefreshAll() {
  // A tint changes nobody's membership: no copy of the list needed.
  for (Selectable* s : ComponentWorld<Selectable>::Live()) s->RefreshTint();
}

}  // namespace engine
