#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/shop/ItemStack.h"
#include "game/shop/StorageZone.h"

// Takes items from a storage zone into the bot's stack, one per update if the zone gives one.
// The waiting time adds up over every visit of the state and starts again only when it runs
// out, so a customer that waited at one shelf has less patience at the next.
class FSM_TAKE : public engine::StateMachineBehaviour {
 public:
  static constexpr float kNoTimeout = -1.0f;

  engine::Event<> Taken;
  engine::Event<> TimedOut;

  void Init(StorageZone* zone, ItemStack* container, float timeout);
  void OnStateUpdate(engine::Animator& animator) override;

  // The owner holds the clock while something it waits for is under way.
  void SetPaused(bool paused) { paused_ = paused; }
  float CurrentTime() const { return _currentTime; }

  engine::Ref<StorageZone> _storageZoneToTake;
  ItemStack* _container = nullptr;
  float _waitingTimeOut = kNoTimeout;
  float _currentTime = 0.0f;

 private:
  bool paused_ = false;
};
