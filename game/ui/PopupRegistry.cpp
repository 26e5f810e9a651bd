/*
 * Keeps popups in a list and opens the first live one whose type matches.
 */
#include "game/ui/PopupRegistry.h"

#include <stdexcept>
#include <string>

void PopupRegistry::RegisterPopup(BasePopup* popup) {
  _popups.emplace_back(popup);
}

void PopupRegistry::OpenPopupByType(PopupZoneType type) {
  // Entries whose popup is null are passed over.
  for (const auto& p : _popups)
    if (BasePopup* popup = p.get(); popup && popup->popupType() == type) {
      popup->OpenPopup();
      return;
    }
  // The number stays in the message when the type has no named entry.
  std::string name = std::to_string(static_cast<int>(type));
  for (const engine::EnumEntry& e : engine::EnumInfo<PopupZoneType>::Entries())
    if (e.value == static_cast<int>(type)) name = e.name;
  throw std::runtime_error("No popup of type " + name + " is registered");
}
