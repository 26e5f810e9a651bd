#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"
#include "game/shop/ItemStack.h"
#include "game/shop/StorageZone.h"

// A carrier puts what it carries onto its shelf, one item per update; with empty hands it goes
// back to looking for a shelf.
class FSM_PUT : public engine::StateMachineBehaviour {
 public:
  void OnStateUpdate(engine::Animator& animator) override;

  engine::Ref<StorageZone> _storageToPut;
  ItemStack* _container = nullptr;
};
