#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The bot's way out of the game: tells its owner, then removes the whole bot.
class FSM_END : public engine::StateMachineBehaviour {
 public:
  engine::Event<> Ended;

  void OnStateEnter(engine::Animator& animator) override;

  engine::Ref<engine::Transform> _transformToDestroy;
};
