#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "game/shop/ContainerZoneREF.h"

// A holding zone that also gives: the player (on entering) and bots (on request) take items
// out of it, faster while it is well stocked. Shelves, baskets and the cash machine are
// storage zones.
class StorageZone : public ContainerZoneREF {
 public:
  // The zone's item count changed.
  engine::Event<int> StockChanged;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

  // One take into the taker (the player or a bot); a full taker gets no toy, but money always.
  bool TakeInto(ItemStack* taker);
  float TimeToTake() const { return _timeToTake; }

  float _timeToTake = 0.3f;
  bool _canPlayerTakeHere = true;
  engine::Ref<engine::Text> _itemsCountText;

 protected:
  void AfterInit() override;
  void OnStartTaking(ItemStack* taker) override;
  void OnStopTaking() override;
  virtual void BeforeGive(ItemStack* taker) { (void)taker; }
  // Whether this taker may have what a take would hand out now (the gift table gives a box
  // only to the customer whose toys are inside).
  virtual bool MayGive(ItemStack* taker) {
    (void)taker;
    return true;
  }
  virtual void AfterStorageInit() {}

  void RefreshCountText(int count);

 private:
  Item* Give(ItemStack* taker);
  void OnCountChanged(int count);
  void TakeIntoPlayer();

  float baseTimeToTake = 0;
  float takeElapsed = 0;
  std::function<void()> takeAction;
  bool taking = false;
};
