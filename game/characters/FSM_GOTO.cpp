/*
 * Sends the agent to the target on entry, then measures the distance each update and raises
 * TargetReached; lowering it is left to other states.
 */
#include "game/characters/FSM_GOTO.h"

#include "engine/animation/Animator.h"
#include "game/characters/BotParameters.h"

ENGINE_REGISTER_STATE_BEHAVIOUR(FSM_GOTO);

void FSM_GOTO::Init(engine::NavMeshAgent* agent, engine::Transform* target) {
  _meshAgent.Reset(agent);
  _target.Reset(target);
}

void FSM_GOTO::OnStateEnter(engine::Animator&) {
  engine::Transform* target = _target.get();
  engine::NavMeshAgent* agent = _meshAgent.get();
  if (target && agent) agent->SetDestination(target->position());
}

void FSM_GOTO::OnStateUpdate(engine::Animator& animator) {
  engine::Transform* target = _target.get();
  engine::NavMeshAgent* agent = _meshAgent.get();
  if (!target || !agent) return;
  float distance = (target->position() - agent->transform()->position()).magnitude();
  // The slack widens the arrival radius: a stopping distance of 0.5 counts as arrived below 0.6.
  if (distance < agent->stoppingDistance + kArrivalSlack)
    animator.SetBool(BotParameters::TargetReached, true);
}
