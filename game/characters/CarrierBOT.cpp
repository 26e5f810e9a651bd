/*
 * Plans a carrier's trips while its state machine does the walking, taking and putting.
 * InitCarrier gives the states their agent, stack and callbacks. A shelf reported by the check
 * state then reaches OnShelfChosen, which points the walk and take states at a basket, and
 * OnItemTaken turns the carrier towards the shelf once it holds enough. Orders travel as values
 * written into the states' fields and the machine's parameters. InitCarrier has to come first,
 * since OnItemTaken uses the stack without a null check.
 */
#include "game/characters/CarrierBOT.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/characters/BotParameters.h"
#include "game/characters/FSM_CHECK_SHELFS.h"
#include "game/characters/FSM_GOTO.h"
#include "game/characters/FSM_PUT.h"
#include "game/characters/FSM_TAKE.h"
#include "game/shop/ICustomerPoint.h"
#include "game/shop/MovingItems.h"
#include "game/shop/ToyBasketMarker.h"
#include "game/shop/ZonesRegistry.h"

ENGINE_REGISTER_COMPONENT(CarrierBOT);

void CarrierBOT::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_stateMachine", _stateMachine);
  v.Field("_meshAgent", _meshAgent);
  v.Field("_places", _places);
  v.Field("_animatorStates", _animatorStates);
}

void CarrierBOT::InitCarrier(int area) {
  stack_ = std::make_shared<ItemStack>(_places, kStartCapacity, false);
  // The stack must exist by now: the stats constructor writes the starting capacity into it at
  // once.
  stats_ = std::make_shared<CarrierStats>(stack_, _meshAgent.get(), kStartSpeed, kStartCapacity);
  areaNumber_ = area;
  stack_->ItemPlaced.Add(this, &CarrierBOT::OnItemPlaced);
  engine::Animator* machine = _stateMachine.get();
  if (!machine) return;
  if (auto* check = machine->GetBehaviour<FSM_CHECK_SHELFS>()) {
    check->Init(area);
    check->ShelfFound.Add(this, &CarrierBOT::OnShelfChosen);
  }
  if (auto* go = machine->GetBehaviour<FSM_GOTO>()) go->Init(_meshAgent.get(), nullptr);
  if (auto* take = machine->GetBehaviour<FSM_TAKE>()) {
    take->Init(nullptr, stack_.get(), FSM_TAKE::kNoTimeout);
    take->Taken.Add(this, &CarrierBOT::OnItemTaken);
  }
  if (auto* put = machine->GetBehaviour<FSM_PUT>()) put->_container = stack_.get();
  // Enabled last, so that the states start with their fields filled and their listeners attached.
  machine->SetEnabled(true);
}

void CarrierBOT::Update() {
  if (!giveUpShelf_) return;
  giveUpShelf_ = false;
  if (engine::Animator* machine = _stateMachine.get()) {
    machine->SetBool(BotParameters::AnyAbleShelf, false);
    // Takes back the true that OnShelfChosen set, so the next trip does not start out as already
    // arrived.
    machine->SetBool(BotParameters::TargetReached, false);
  }
}

void CarrierBOT::OnShelfChosen(StorageZone* shelf) {
  if (AnimatorStates* pose = _animatorStates.get()) pose->SetHold(false);
  engine::Animator* machine = _stateMachine.get();
  if (machine)
    if (auto* put = machine->GetBehaviour<FSM_PUT>()) put->_storageToPut.Reset(shelf);
  targetShelf_.Reset(shelf);
  toysToTake_ = shelf->FreeSpace();

  ZonesRegistry* registry = ZonesRegistry::Instance;
  const PortableType kind = shelf->PortableType;
  // Nearest is measured from where the carrier stands, not from the shelf. Shelves are storage
  // zones of the same kind too, so the marker is what singles out a basket.
  ZoneREF* nearest = registry ? registry->Nearest(transform(),
                                                  [kind](ZoneREF* z) {
                                                    auto* storage = dynamic_cast<StorageZone*>(z);
                                                    return storage && storage->PortableType == kind &&
                                                           z->GetComponent<ToyBasketMarker>() != nullptr;
                                                  })
                              : nullptr;
  auto* basket = dynamic_cast<StorageZone*>(nearest);
  if (!basket) {
    if (machine) {
      machine->SetBool(BotParameters::AnyAbleShelf, false);
      machine->SetBool(BotParameters::TargetReached, true);
    }
    // Nowhere to fetch from: stand still rather than walk to the last basket.
    GoTo(nullptr);
    giveUpShelf_ = true;
    return;
  }
  if (machine)
    if (auto* take = machine->GetBehaviour<FSM_TAKE>()) take->_storageZoneToTake.Reset(basket);
  auto* point = basket->GetComponent<ICustomerPoint>();
  GoTo(point ? point->GetCustomerPoint() : basket->transform());
}

void CarrierBOT::OnItemTaken() {
  --toysToTake_;
  if (AnimatorStates* pose = _animatorStates.get()) pose->SetHold(true);
  // Two limits end the fetching. With the starting capacity of 3, a shelf with 5 free places sends
  // the carrier off after 3 toys because the stack is full, and one with 2 free places after 2
  // because toysToTake_ reaches 0.
  if (toysToTake_ > 0 && !stack_->IsFull()) return;
  StorageZone* shelf = targetShelf_.get();
  auto* point = shelf ? shelf->GetComponent<ICustomerPoint>() : nullptr;
  GoTo(point ? point->GetCustomerPoint() : nullptr);
  if (engine::Animator* machine = _stateMachine.get()) machine->SetBool(BotParameters::HaveEnoughToys, true);
}

// A null target is allowed and clears the walk state's destination.
void CarrierBOT::GoTo(engine::Transform* target) {
  if (engine::Animator* machine = _stateMachine.get())
    if (auto* go = machine->GetBehaviour<FSM_GOTO>()) go->_target.Reset(target);
}

void CarrierBOT::OnItemPlaced(Item* item, engine::Transform* target) {
  if (MovingItems* flights = MovingItems::Instance.get())
    flights->MoveItem(item, target, item->moveDuration(), nullptr, MotionType::BasedOnAnimationCurve);
}
