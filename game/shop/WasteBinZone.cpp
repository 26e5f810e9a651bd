#include "game/shop/WasteBinZone.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(WasteBinZone);

void WasteBinZone::OnInitialized(bool) {
  // Attached after the arrival announcement, so the item is already on its way when it is
  // taken off the stack again.
  container->ItemPlaced.Add(this, &WasteBinZone::DropFromStack);
}

void WasteBinZone::DropFromStack(Item* item, engine::Transform*) {
  container->RemoveFromStack(item);
}

void WasteBinZone::OnItemArrived(Item* item) {
  item->Release();
}
