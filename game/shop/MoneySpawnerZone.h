#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/framework/ImageFillTimer.h"
#include "game/shop/StorageZone.h"

// A storage zone that makes money: every `_delayToIncome` seconds `_incomeCount` fresh bills
// appear at the spawn point and fly onto the pile, while there is room, with a fill bar
// counting down to the next income. Its count is saved under "CashMachine" and its index.
class MoneySpawnerZone : public StorageZone {
 public:
  void Fields(engine::FieldVisitor& v) override;

  int _incomeCount = 1;
  float _delayToIncome = 5;
  engine::Ref<engine::Transform> _moneySpawnPoint;
  engine::Ref<engine::Image> _filledImage;

  // The value of the bills this zone has made since it started: money that enters the shop
  // here, to square the books.
  int IncomeMade() const { return incomeMade; }

 protected:
  void AfterStorageInit() override;

 private:
  engine::Routine Income(int count, float delay);
  void SaveCount(int count);

  ImageFillTimer fillTimer;
  int incomeMade = 0;
};
