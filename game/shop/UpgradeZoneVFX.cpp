/*
 * Switches an effect on or off by whether the upgrades popup reports an affordable upgrade. While
 * enabled it listens to the popup's panels, and a state change on one of them makes it ask the
 * popup about all upgrades again.
 */
#include "game/shop/UpgradeZoneVFX.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/UpgradeStatsPopup.h"

ENGINE_REGISTER_COMPONENT(UpgradeZoneVFX);

void UpgradeZoneVFX::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_ableToBuyVFX", _ableToBuyVFX);
}

void UpgradeZoneVFX::OnEnable() {
  if (UpgradeStatsPopup* popup = UpgradeStatsPopup::Instance.get())
    for (const auto& panel : popup->panels())
      if (panel)
        panel->SubscribeStateChanged(UpgradePanel::StateListener(this, &UpgradeZoneVFX::RefreshAbleToBuy));
}

void UpgradeZoneVFX::OnDisable() {
  // The listener is built anew from the same object and method as in OnEnable; the pair must match
  // for the removal to find it.
  if (UpgradeStatsPopup* popup = UpgradeStatsPopup::Instance.get())
    for (const auto& panel : popup->panels())
      if (panel)
        panel->UnsubscribeStateChanged(UpgradePanel::StateListener(this, &UpgradeZoneVFX::RefreshAbleToBuy));
}

void UpgradeZoneVFX::RefreshAbleToBuy() {
  UpgradeStatsPopup* popup = UpgradeStatsPopup::Instance.get();
  // With no popup nothing counts as affordable, and the effect goes off.
  if (engine::GameObject* fx = _ableToBuyVFX.get()) fx->SetActive(popup && popup->AnyUpgradeAffordable());
}
