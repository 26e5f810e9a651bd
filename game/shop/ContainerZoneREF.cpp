/*
 * Moves items from the player's stack into the zone's own stack, one per step, for as long as the
 * player stays inside. OnPlayerEnter records whose stack to draw from and starts the repeating
 * step; OnPlayerExit saves the money, stops the step and forgets the stack. An item placed in the
 * container is announced through ItemArrived together with a callback that leads back to
 * OnItemArrived. Init must run first, since it creates the container.
 */
#include "game/shop/ContainerZoneREF.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/SaveWriter.h"
#include "game/monetization/AdManager.h"
#include "game/shop/IBoostersState.h"
#include "game/shop/IOpenedAreas.h"
#include "game/shop/Money.h"
#include "game/shop/PlayerItemStack.h"

ENGINE_REGISTER_COMPONENT(ContainerZoneREF);

engine::Event<ContainerZoneREF*, Item*, engine::Transform*, ContainerZoneREF::ArrivalAction>
    ContainerZoneREF::ItemArrived;
static engine::StaticReset reset([] { ContainerZoneREF::ItemArrived.Clear(); });

void ContainerZoneREF::Fields(engine::FieldVisitor& v) {
  ZoneREF::Fields(v);
  v.Field("PortableType", PortableType);
  v.Field("_places", _places);
  v.Field("_timeToPut", _timeToPut, {0, 3600});
  v.Field("_canPlayerPutHere", _canPlayerPutHere);
}

void ContainerZoneREF::Init(bool isLoad) {
  // One slot per entry in _places. The stack and its listeners exist before ZoneREF::Init and
  // AfterInit run, so code called from there can already use them.
  container = std::make_unique<ItemStack>(_places, static_cast<int>(_places.size()), false);
  container->StackFilled.Add(this, &ContainerZoneREF::OnStackFilled);
  container->ItemPlaced.Add(this, &ContainerZoneREF::RaiseItemArrived);
  ZoneREF::Init(isLoad);
  AfterInit();
}

void ContainerZoneREF::RaiseItemArrived(Item* item, engine::Transform* target) {
  // The callback may run after the zone or the item is destroyed; the Refs then read null and the
  // arrival step is dropped.
  engine::Ref<ContainerZoneREF> zone(this);
  engine::Ref<Item> arriving(item);
  ItemArrived.Invoke(this, item, target, [zone, arriving] {
    ContainerZoneREF* z = zone.get();
    Item* i = arriving.get();
    if (z && i) z->OnItemArrived(i);
  });
}

bool ContainerZoneREF::Put(Item* item, bool instantly) {
  if (!container) return false;
  return instantly ? container->PlaceInstantly(item) : container->TryAddItem(item);
}

ItemStack* ContainerZoneREF::PlayerStack() const {
  // The passed pointer is used only when no player was known on entry; otherwise the stack is
  // looked up afresh on each call.
  if (!put.viaPlayer) return put.stack;
  // The stack belongs to the player: gone with them.
  IZonePlayer* who = player();
  return who ? who->CarriedStack() : nullptr;
}

void ContainerZoneREF::SavePlayerMoney(ItemStack* playerStack) {
  if (auto* stack = dynamic_cast<PlayerItemStack*>(playerStack))
    SaveWriter::SetPlayerMoney(stack->wallet().Balance());
}

void ContainerZoneREF::OnPlayerEnter(ItemStack* playerStack) {
  // Set before the coroutine starts, because its steps find the stack through this context.
  put = PutContext{playerStack, player() != nullptr, false};
  if (_canPlayerPutHere) putRoutine = StartCoroutine(Repeat(_timeToPut, [this] { PutOneFromPlayer(); }));
  OnStartTaking(playerStack);
}

void ContainerZoneREF::OnPlayerExit() {
  // PlayerStack reads `put`, so the money is saved, and OnStopTaking runs, before the context is
  // cleared at the end.
  SavePlayerMoney(PlayerStack());
  if (putRoutine) StopCoroutine(putRoutine);
  putRoutine = {};
  OnStopTaking();
  put = PutContext{};
}

engine::Routine ContainerZoneREF::Repeat(float delay, std::function<void()> step) {
  while (true) {
    // Short delays are fitted into the frame: with a delay of 0.005 and a frame of 0.018 the
    // quotient is 3.6, so 3 steps run and the remainder is not carried over. The cap applies
    // before the conversion to int, which keeps a huge quotient in range.
    if (delay < engine::Time::fixedDeltaTime) {
      // The frame's own scaled time, also when the repeater starts inside a physics step.
      const float frame = engine::Time::inFixedTimeStep
                              ? std::min(engine::Time::unscaledDeltaTime, engine::Time::maximumDeltaTime) *
                                    engine::Time::timeScale
                              : engine::Time::deltaTime;
      // No delay at all would be endless: then once a frame.
      const int runs =
          delay > 0 ? static_cast<int>(std::min(std::floor(frame / delay), kMaxStepsPerFrame)) : 1;
      for (int i = 0; i < runs; ++i) step();
      co_await engine::NextFrame{};
    } else {
      // The first step comes before the first wait, so entering the zone acts at once.
      step();
      co_await engine::WaitForSeconds{delay};
    }
  }
}

void ContainerZoneREF::PutOneFromPlayer() {
  ItemStack* from = PlayerStack();
  if (!container || !from) return;
  if (_interactOnlyWhenPlayerStopped && !IsPlayerIdle()) {
    // Clearing `started` makes this a single save when the player begins to move, not one per step
    // while walking.
    if (put.started) {
      SavePlayerMoney(from);
      if (SavesRemainingCost()) SaveWriter::SetZoneCost(_index, remainingToSend);
    }
    put.started = false;
    return;
  }
  put.started = true;
  // Tested before taking, so a full zone leaves the player's stack untouched.
  if (container->IsFull()) return;
  Item* item = from->TakeOfType(PortableType, true);
  if (!item) return;
  if (!container->TryAddItem(item)) {
    // Nothing the player carried may vanish between the two stacks.
    from->TryAddItem(item);
    return;
  }
  const bool toy =
      item->portableType() != PortableType::Money && item->portableType() != PortableType::GiftBox;
  // Reached only after a successful transfer; money and gift boxes never ask for an ad.
  if (toy && IBoostersState::AllBoostersActive() && IOpenedAreas::LastOpened() >= 2) {
    if (auto* ads = Refactoring::ads::AdManager::Instance.get())
      ads->ShowInterstitial(_areaNumber, "Add Toy to Shelf");
  }
}
