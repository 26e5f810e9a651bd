#include "game/characters/FSM_PUT.h"

#include "engine/animation/Animator.h"
#include "game/characters/BotParameters.h"

ENGINE_REGISTER_STATE_BEHAVIOUR(FSM_PUT);

void FSM_PUT::OnStateUpdate(engine::Animator& animator) {
  if (!_container) return;
  Item* item = _container->TakeOfType(PortableType::Any, true);
  if (!item) {
    animator.SetBool(BotParameters::TargetReached, false);
    animator.SetBool(BotParameters::HaveEnoughToys, false);
    animator.SetBool(BotParameters::AnyAbleShelf, false);
    return;
  }
  StorageZone* shelf = _storageToPut.get();
  // A toy the shelf won't have is thrown away rather than kept in the carrier's hands.
  if (!shelf || !shelf->Put(item, false)) item->Release();
}
