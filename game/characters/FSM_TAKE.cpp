#include "game/characters/FSM_TAKE.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/characters/BotParameters.h"

ENGINE_REGISTER_STATE_BEHAVIOUR(FSM_TAKE);

void FSM_TAKE::Init(StorageZone* zone, ItemStack* container, float timeout) {
  _storageZoneToTake.Reset(zone);
  _container = container;
  _waitingTimeOut = timeout;
}

void FSM_TAKE::OnStateUpdate(engine::Animator& animator) {
  if (!paused_) _currentTime += engine::Time::deltaTime;
  if (_waitingTimeOut != kNoTimeout && _waitingTimeOut < _currentTime) {
    _currentTime = 0.0f;
    // A handler that gives up leaves the shop: nothing more may be taken on this update, or a
    // toy that has just arrived would send the customer on to a new target instead of out.
    engine::Ref<engine::Animator> self(&animator);
    TimedOut.Invoke();
    if (!self) return;
    const engine::AnimatorController* machine = animator.controller();
    if (machine && machine->ParameterIndex(BotParameters::EndOfShopping) >= 0 &&
        animator.GetBool(BotParameters::EndOfShopping))
      return;
  }
  StorageZone* zone = _storageZoneToTake.get();
  if (!zone || !_container) return;
  if (zone->TakeInto(_container)) {
    Taken.Invoke();
    animator.SetBool(BotParameters::TargetReached, false);
  }
}
