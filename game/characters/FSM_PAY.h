#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/shop/ItemStack.h"
#include "game/shop/StorageZone.h"

// A customer pays for what it carries at the cash machine, one bill every 0.1 s while someone
// attends the machine. The price is fixed on arrival: a money booster that starts or ends
// while it pays doesn't change it.
class FSM_PAY : public engine::StateMachineBehaviour {
 public:
  static constexpr float kBillInterval = 0.1f;

  engine::Event<> Paid;

  void OnStateEnter(engine::Animator& animator) override;
  void OnStateUpdate(engine::Animator& animator) override;

  int TotalToysCost() const { return _totalToysCost; }

  engine::Ref<StorageZone> _cashMachine;
  ItemStack* _containerWithWallet = nullptr;
  float _currentTime = 0.0f;
  int _totalToysCost = 0;
};
