#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/shop/ICustomerPoint.h"
#include "game/shop/IStaffPlace.h"

class StorageZone;

// Tags the cash machine for customers (where to pay) and cashiers (where to stand), shows the
// cash-full popup while the machine's money stack is full and saves the machine's bill count
// on every change.
class CashMachineMarker : public engine::Behaviour, public ICustomerPoint, public IStaffPlace {
 public:
  engine::Ref<engine::Transform> _pointToPickFromBot;
  engine::Ref<StorageZone> _cashMachineZone;
  engine::Ref<engine::Transform> _cashierStandPoint;
  // A world-space popup with its own tween animation.
  engine::Ref<engine::Transform> _fullCashPopup;

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Transform* GetCustomerPoint() override { return _pointToPickFromBot.get(); }
  bool IsAttended() override;
  void SetAttended() override { attended = true; }
  engine::Transform* GetStaffPoint() override { return _cashierStandPoint.get(); }

 private:
  void OnCashCountChanged(int count);
  void ShowFullCash(bool full);
  bool attended = false;
};
