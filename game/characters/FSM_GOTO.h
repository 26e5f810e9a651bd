#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"

// Walks a bot to `_target`. The destination is given on entering the state only: a target
// changed while the bot walks counts from the next time the state is entered.
class FSM_GOTO : public engine::StateMachineBehaviour {
 public:
  // How much closer than the agent's stopping distance counts as arrived.
  static constexpr float kArrivalSlack = 0.1f;

  void Init(engine::NavMeshAgent* agent, engine::Transform* target);

  void OnStateEnter(engine::Animator& animator) override;
  void OnStateUpdate(engine::Animator& animator) override;

  engine::Ref<engine::NavMeshAgent> _meshAgent;
  engine::Ref<engine::Transform> _target;
};
