/*
 * Subscribes to a panel's SwitchStarted event and sets the sprite for the state the panel is
 * heading to.
 */
#include "game/ui/ECPImageSwitcher.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ECPImageSwitcher);

void ECPImageSwitcher::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("ecp", ecp);
  v.Field("imageToSwap", imageToSwap);
  v.Field("collapsedSprite", collapsedSprite);
  v.Field("expandedSprite", expandedSprite);
}

// The panel's opening animation raises no SwitchStarted, so the image keeps its scene sprite until
// the first toggle.
void ECPImageSwitcher::Start() {
  if (ExpandCollapsePanel* panel = ecp.get())
    panel->SwitchStarted.Add(this, &ECPImageSwitcher::OnSwitchStarted);
}

void ECPImageSwitcher::OnSwitchStarted(PanelState state) {
  if (engine::Image* image = imageToSwap.get())
    image->SetSprite(state == PanelState::Collapsed ? collapsedSprite.get() : expandedSprite.get());
}
