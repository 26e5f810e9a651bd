#pragma once

#include "game/shop/Item.h"

// A money bill. Its value grows when other bills merge into it on a full money stack or a buy
// zone adds its extra take; whatever way it goes back to the pool, it goes back at the value it
// had when it was taken out, so every bill the pool hands out carries its face value.
class Money : public Item {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;

  int value() const { return _oneMoneyRackValue; }
  void SetValue(int value) { _oneMoneyRackValue = value; }
  int savedValue() const { return savedRackValue; }

  // Undoes whatever was merged into the bill since it was enabled.
  void ResetValue() { _oneMoneyRackValue = savedRackValue; }
  void Release() override;
  void ReturnToPool() override;

  int _oneMoneyRackValue = 1;

 private:
  int savedRackValue = 0;
};
