#pragma once

#include "game/shop/ContainerZoneREF.h"

// A bin: whatever the player puts in flies in and is thrown away on arrival (a bill back to
// its pool, a toy destroyed), so the bin never fills.
class WasteBinZone : public ContainerZoneREF {
 protected:
  void OnInitialized(bool isLoad) override;
  void OnItemArrived(Item* item) override;

 private:
  void DropFromStack(Item* item, engine::Transform* target);
};
