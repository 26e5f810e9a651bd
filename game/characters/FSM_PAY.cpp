#include "game/characters/FSM_PAY.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/characters/BotParameters.h"
#include "game/shop/IBoostersState.h"
#include "game/shop/IStaffPlace.h"
#include "game/shop/IValued.h"
#include "game/shop/Money.h"

ENGINE_REGISTER_STATE_BEHAVIOUR(FSM_PAY);

void FSM_PAY::OnStateEnter(engine::Animator&) {
  float sum = 0.0f;
  if (_containerWithWallet)
    for (const auto& ref : _containerWithWallet->Items())
      if (auto* valued = dynamic_cast<IValued*>(ref.get())) sum += static_cast<float>(valued->Value());
  _totalToysCost = static_cast<int>(IBoostersState::MoneyMultiplierNow() * sum);
}

void FSM_PAY::OnStateUpdate(engine::Animator& animator) {
  _currentTime += engine::Time::deltaTime;
  StorageZone* cash = _cashMachine.get();
  // The cash machine's marker on the same object says whether someone is at the till.
  auto* staff = cash ? cash->GetComponent<IStaffPlace>() : nullptr;
  if (_totalToysCost > 0 && _currentTime > kBillInterval && staff && staff->IsAttended() &&
      _containerWithWallet) {
    // A wallet that has run dry mints no bill: what it still owes is written off rather than
    // keeping the customer at the till for good.
    Item* bill = _containerWithWallet->TakeOfType(PortableType::Money, false);
    if (auto* money = dynamic_cast<Money*>(bill)) {
      int value = money->value();
      if (!cash->Put(money, false)) money->Release();
      _totalToysCost -= value;
    } else {
      _totalToysCost = 0;
    }
    _currentTime = 0.0f;
  }
  if (_totalToysCost <= 0) {
    Paid.Invoke();
    animator.SetBool(BotParameters::TargetReached, false);
    animator.SetBool(BotParameters::EndOfShopping, true);
  }
}
