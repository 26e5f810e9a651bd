#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Event.h"
#include "game/shop/StorageZone.h"

// A carrier looks, once a second, for a shelf of its area that has room, and picks one of
// them at random.
class FSM_CHECK_SHELFS : public engine::StateMachineBehaviour {
 public:
  static constexpr float kCheckInterval = 1.0f;

  engine::Event<StorageZone*> ShelfFound;

  void Init(int area);
  void OnStateUpdate(engine::Animator& animator) override;

  int _areaNumber = 0;
  float _currentTime = 0.0f;
  bool _inited = false;
};
