#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/shop/ItemStack.h"
#include "game/shop/PortableType.h"
#include "game/shop/ZoneREF.h"

// A zone that holds items on slot positions and lets the player put items into it: while the
// player stands inside, one item of the zone's kind moves from the player's stack into the
// zone every `_timeToPut` seconds. Every item that lands in the zone's stack is announced
// through ItemArrived, so the zones root flies it to its slot and then runs the zone's
// arrival step.
class ContainerZoneREF : public ZoneREF {
 public:
  using ArrivalAction = std::function<void()>;
  // (zone, item, slot to fly to, the zone's arrival step to run on landing)
  static engine::Event<ContainerZoneREF*, Item*, engine::Transform*, ArrivalAction> ItemArrived;

  void Fields(engine::FieldVisitor& v) override;
  void Init(bool isLoad) override;
  void OnPlayerEnter(ItemStack* playerStack) override;
  void OnPlayerExit() override;

  // Without a flight when `instantly` (load and restore); otherwise it flies in.
  bool Put(Item* item, bool instantly);
  int Count() const { return container ? container->Count() : 0; }
  bool IsFull() const { return container && container->IsFull(); }
  int FreeSpace() const { return container ? container->FreeSpace() : 0; }
  ItemStack* Container() const { return container.get(); }
  int RemainingToSend() const { return remainingToSend; }

  ::PortableType PortableType = ::PortableType::Any;
  std::vector<engine::Ref<engine::Transform>> _places;
  float _timeToPut = 0.1f;
  bool _canPlayerPutHere = true;

 protected:
  virtual void OnContainerFilled() {}
  virtual void OnStartTaking(ItemStack* taker) { (void)taker; }
  virtual void OnItemArrived(Item* item) { (void)item; }
  virtual void OnStopTaking() {}
  virtual void AfterInit() {}
  // A buy zone keeps the price still owed in `remainingToSend` and saves it when the player
  // stops paying.
  virtual bool SavesRemainingCost() const { return false; }

  // The stack of the player inside, or null.
  ItemStack* PlayerStack() const;
  // "PlayerMoney" from the wallet behind the player's stack.
  static void SavePlayerMoney(ItemStack* playerStack);
  // More steps than this in one frame can only come from a delay next to nothing.
  static constexpr float kMaxStepsPerFrame = 1000;
  // Runs `step` every `delay` seconds of game time; a delay shorter than the physics step runs
  // as many steps in each frame as fit in it.
  engine::Routine Repeat(float delay, std::function<void()> step);

  std::unique_ptr<ItemStack> container;
  int remainingToSend = 0;
  engine::RoutineHandle putRoutine;

 private:
  struct PutContext {
    ItemStack* stack = nullptr;
    bool viaPlayer = false;
    bool started = false;
  };
  void PutOneFromPlayer();
  void RaiseItemArrived(Item* item, engine::Transform* target);
  void OnStackFilled() { OnContainerFilled(); }

  PutContext put;
};
