/*
 * Turns the player's entry into two events, first the static one with the zone's kind, then the
 * zone's own; leaving raises only the zone's own.
 */
#include "game/shop/PopupZone.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(PopupZone);

engine::Event<PopupZoneType> PopupZone::PopupZoneEntered;
// The static event outlives any single zone, so its listeners are cleared separately.
static engine::StaticReset reset([] { PopupZone::PopupZoneEntered.Clear(); });

void PopupZone::Fields(engine::FieldVisitor& v) {
  ZoneREF::Fields(v);
  v.Field("_popupZoneType", _popupZoneType);
}

void PopupZone::OnPlayerEnter(ItemStack*) {
  PopupZoneEntered.Invoke(_popupZoneType);
  Entered.Invoke();
}

void PopupZone::OnPlayerExit() {
  Exited.Invoke();
}
