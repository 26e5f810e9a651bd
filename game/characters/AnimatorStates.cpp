/*
 * Turns the agent's speed into the walk flag each frame and passes the flags on to the animator.
 */
#include "game/characters/AnimatorStates.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(AnimatorStates);

void AnimatorStates::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_animator", _animator);
  v.Field("_navMeshAgent", _navMeshAgent);
}

void AnimatorStates::Update() {
  // Without an agent the flag is left alone, so an owner's SetWalk stays in force.
  if (engine::NavMeshAgent* agent = _navMeshAgent.get()) SetWalk(agent->velocity().magnitude() > kWalkSpeed);
}

void AnimatorStates::SetWalk(bool walk) {
  if (engine::Animator* a = _animator.get()) a->SetBool(WALK, walk);
}

void AnimatorStates::SetHold(bool hold) {
  if (engine::Animator* a = _animator.get()) a->SetBool(HOLD, hold);
}
