/*
 * Fires Ended before requesting destruction, so listeners run while the bot exists.
 */
#include "game/characters/FSM_END.h"

#include "engine/core/GameObject.h"

ENGINE_REGISTER_STATE_BEHAVIOUR(FSM_END);

void FSM_END::OnStateEnter(engine::Animator&) {
  Ended.Invoke();
  if (engine::Transform* t = _transformToDestroy.get()) engine::Object::Destroy(t->gameObject());
}
