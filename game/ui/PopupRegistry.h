#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/shop/PopupZoneType.h"
#include "game/ui/BasePopup.h"

// The popups that walking into a popup zone can open, in registration order.
class PopupRegistry {
 public:
  // No check for duplicates: the first registration of a type is the one that opens.
  void RegisterPopup(BasePopup* popup);
  // Opens the first registered popup of that type; throws when none is registered.
  void OpenPopupByType(PopupZoneType type);

  const std::vector<engine::Ref<BasePopup>>& popups() const { return _popups; }

 private:
  std::vector<engine::Ref<BasePopup>> _popups;
};
