#pragma once

#include "engine/core/Event.h"
#include "game/shop/PopupZoneType.h"
#include "game/shop/ZoneREF.h"

// A zone that opens a window instead of moving items: the production line's terminal opens
// the toy chooser, the upgrade zone the upgrades window. It announces the entry with its kind
// to whoever listens (the zones root forwards it to the popup registry) and tells its owner
// when the player comes and goes. Leaving closes nothing.
class PopupZone : public ZoneREF {
 public:
  using EnteredListener = engine::Delegate<PopupZoneType>;

  static engine::Event<PopupZoneType> PopupZoneEntered;
  static engine::Connection AddPopupZoneEnteredListener(const EnteredListener& l) {
    return PopupZoneEntered.Add(l);
  }
  static void RemovePopupZoneEnteredListener(const EnteredListener& l) { PopupZoneEntered.Remove(l); }

  void Fields(engine::FieldVisitor& v) override;
  void OnPlayerEnter(ItemStack* playerStack) override;
  void OnPlayerExit() override;

  PopupZoneType popupZoneType() const { return _popupZoneType; }

  engine::Event<> Entered;
  engine::Event<> Exited;
  PopupZoneType _popupZoneType = PopupZoneType::ConstructorZone;
};
