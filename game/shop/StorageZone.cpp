#include "game/shop/StorageZone.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/Money.h"
#include "game/shop/PlayerItemStack.h"

ENGINE_REGISTER_COMPONENT(StorageZone);

void StorageZone::Fields(engine::FieldVisitor& v) {
  ContainerZoneREF::Fields(v);
  v.Field("_timeToTake", _timeToTake, {0, 3600});
  v.Field("_canPlayerTakeHere", _canPlayerTakeHere);
  v.Field("_itemsCountText", _itemsCountText);
}

void StorageZone::AfterInit() {
  container->CountChanged.Add(this, &StorageZone::OnCountChanged);
  baseTimeToTake = _timeToTake;
  RefreshCountText(0);
  AfterStorageInit();
}

void StorageZone::OnCountChanged(int count) {
  StockChanged.Invoke(count);
  RefreshCountText(count);
}

void StorageZone::RefreshCountText(int count) {
  if (engine::Text* text = _itemsCountText.get())
    text->SetText(std::to_string(count) + "/" + std::to_string(container ? container->Capacity() : 0));
}

void StorageZone::OnStartTaking(ItemStack*) {
  if (!_canPlayerTakeHere) return;
  const int n = Count();
  // A well-stocked zone serves faster: twice as fast at 40 items, unchanged at 20 or fewer.
  if (n > 0) _timeToTake = _timeToTake / std::max(1.0f, static_cast<float>(n) / 20.0f);
  taking = true;
  takeAction = [this] { TakeIntoPlayer(); };
}

void StorageZone::OnStopTaking() {
  taking = false;
  _timeToTake = baseTimeToTake;
}

void StorageZone::Update() {
  takeElapsed += engine::Time::deltaTime;
  if (takeElapsed < _timeToTake) return;
  const float e = takeElapsed;
  takeElapsed = 0;
  if (!taking || (_interactOnlyWhenPlayerStopped && !IsPlayerIdle()) || Count() == 0) return;
  // No delay at all would be endless: then once a frame.
  const int runs =
      _timeToTake > 0 ? static_cast<int>(std::min(std::floor(e / _timeToTake), kMaxStepsPerFrame)) : 1;
  for (int i = 0; i < runs && takeAction; ++i) takeAction();
}

void StorageZone::TakeIntoPlayer() {
  ItemStack* taker = PlayerStack();
  Item* given = Give(taker);
  // Collected money is saved as it reaches the wallet: a player still standing at the till
  // when the game closes keeps it.
  if (dynamic_cast<Money*>(given)) SavePlayerMoney(taker);
}

bool StorageZone::TakeInto(ItemStack* taker) {
  return Give(taker) != nullptr;
}

Item* StorageZone::Give(ItemStack* taker) {
  if (!taker || !container) return nullptr;
  BeforeGive(taker);
  if (taker->IsFull() && PortableType != PortableType::Money) return nullptr;
  if (!MayGive(taker)) return nullptr;
  Item* item = container->TakeOfType(PortableType, true);
  if (!item) return nullptr;
  if (!taker->TryAddItem(item)) {
    // Refused by the taker: it goes back rather than being lost between the two.
    container->TryAddItem(item);
    return nullptr;
  }
  return item;
}
