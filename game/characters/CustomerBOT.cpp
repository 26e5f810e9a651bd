/*
 * Drives one customer from its first shelf to the door by choosing targets and answering the state
 * machine's events. Init builds the wallet and stack, picks the first target and wires the states.
 * Each toy taken shortens the shopping list and leads back to ChooseNextTarget, which moves on to
 * the next shelf, the gift zone or the cash machine. Payment or a wait with empty hands ends in
 * LeaveShop. The chosen point and zone are kept here and copied into the states, so a change must
 * go through SetTarget and SetTargetZone to reach both.
 */
#include "game/characters/CustomerBOT.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "game/characters/BotParameters.h"
#include "game/characters/CustomerSpawner.h"
#include "game/characters/FSM_END.h"
#include "game/characters/FSM_GOTO.h"
#include "game/characters/FSM_PAY.h"
#include "game/characters/FSM_TAKE.h"
#include "game/framework/CallbackSystem.h"
#include "game/framework/CamerasHandler.h"
#include "game/framework/FrameworkServices.h"
#include "game/framework/IntCallbackArgs.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/CashMachineMarker.h"
#include "game/shop/EventNames.h"
#include "game/shop/GiftsZone.h"
#include "game/shop/ICustomerPoint.h"
#include "game/shop/MovingItems.h"
#include "game/shop/ShelfMarker.h"
#include "game/shop/ZonesRegistry.h"

ENGINE_REGISTER_COMPONENT(CustomerBOT);

bool CustomerBOT::giftIntroShown = false;
static engine::StaticReset reset([] { CustomerBOT::giftIntroShown = false; });

void CustomerBOT::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_stateMachine", _stateMachine);
  v.Field("_meshAgent", _meshAgent);
  v.Field("_places", _places);
  v.Field("_animatorStates", _animatorStates);
  v.Field("_chanceToTakeGiftBox", _chanceToTakeGiftBox, {0, 1});
  v.Field("_customerIndicators", _customerIndicators);
  v.Field("_clothesChooser", _clothesChooser);
}

void CustomerBOT::Init(std::vector<PortableType> list) {
  giftIntroShown = SaveLoader::IsGiftBoxShowed();
  shoppingList = std::move(list);
  fullShoppingList = shoppingList;
  wallet = std::make_unique<Wallet>(kWalletMoney);
  // Without any places the customer's own transform serves as the money point. The stack's
  // capacity is the number of places.
  engine::Transform* moneyPoint = _places.empty() ? transform() : _places.front().get();
  stack = std::make_unique<PlayerItemStack>(_places, static_cast<int>(_places.size()), *wallet, moneyPoint,
                                            false);
  stack->ItemPlaced.Add(this, &CustomerBOT::OnItemPlaced);
  // Needs the stack built above, because the shopping sign reads it by reference. It also has to
  // precede the wiring below, which copies the chosen point and zone into the states.
  ChooseNextTarget();
  if (ClothesChooser* clothes = _clothesChooser.get()) clothes->RandomizeOutfit();
  SetCount();
  engine::Animator* machine = _stateMachine.get();
  if (!machine) return;
  if (auto* go = machine->GetBehaviour<FSM_GOTO>()) {
    go->_meshAgent = _meshAgent;
    go->_target = targetPoint;
  }
  if (auto* take = machine->GetBehaviour<FSM_TAKE>()) {
    take_.Reset(take);
    take->Init(targetZone.get(), stack.get(), kTakeTimeout);
    take->Taken.Add(this, &CustomerBOT::OnToyTaken);
    take->TimedOut.Add(this, &CustomerBOT::OnWaitTimeout);
  }
  if (auto* pay = machine->GetBehaviour<FSM_PAY>()) {
    pay->_cashMachine = targetZone;
    pay->_containerWithWallet = stack.get();
    pay->Paid.Add(this, &CustomerBOT::LeaveShop);
  }
  if (auto* end = machine->GetBehaviour<FSM_END>()) {
    end->_transformToDestroy.Reset(transform());
    end->Ended.Add(this, &CustomerBOT::OnEnded);
  }
  // Enabled last, so that no state runs before it has its targets, listeners and toy count.
  machine->SetEnabled(true);
}

void CustomerBOT::Update() {
  // While its toys are being wrapped the customer holds nothing, which must not count as
  // waiting with empty hands.
  FSM_TAKE* take = take_.get();
  if (!take || !stack) return;
  auto* gifts = dynamic_cast<GiftsZone*>(targetZone.get());
  take->SetPaused(gifts && gifts->IsPackingFor(stack.get()));
}

// Picks the next stop from what is left on the list: a shelf for the front entry, or, once the
// list is empty, the gift zone or the cash machine. Init and OnToyTaken call it, the latter after
// removing the toy just taken.
void CustomerBOT::ChooseNextTarget() {
  targetPoint.Reset();
  targetZone.Reset();
  ZonesRegistry* registry = ZonesRegistry::Instance;
  if (!shoppingList.empty()) {
    if (registry) targetZone.Reset(registry->RandomShelfOfType<ShelfMarker>(shoppingList.front()));
    if (CustomerIndicators* sign = _customerIndicators.get())
      sign->ShowShoppingList(*stack, shoppingList, fullShoppingList);
  } else {
    // With a chance of 0.3, a roll of 0.12 leads to the gift zone and one of 0.5 to the cash
    // machine. giftChosen limits a customer to one wrapping, so the call after it goes on to pay.
    bool gift = engine::Random::Range(0.0f, 1.0f) < _chanceToTakeGiftBox && registry &&
                registry->AnyOfClass<GiftsZone>() && !giftChosen;
    if (gift) {
      ZoneREF* zone =
          registry->Nearest(transform(), [](ZoneREF* z) { return z->GetComponent<GiftsZone>() != nullptr; });
      targetZone.Reset(zone ? zone->GetComponent<StorageZone>() : nullptr);
      if (!giftIntroShown && zone) {
        if (CamerasHandler* cameras = CamerasHandler::Instance.get())
          cameras->ShowObject(2.0f, zone->transform(), 50.0f, true, 3.0f);
        // The saved flag spares later sessions the camera move, and the static one spares the
        // customers already in the shop.
        SaveWriter::SetGiftBoxShowed();
        giftIntroShown = true;
        if (CallbackSystem* bus = FrameworkServices::GetCallbackSystem()) {
          IntCallbackArgs args(kGiftZoneListPosition);
          bus->Raise(EventNames::ShowZone, &args);
        }
      }
      // The box counts as one more thing to take: ToysCountToBuy goes from 0 back to 1, and
      // OnToyTaken later removes the entry like any toy.
      shoppingList.push_back(PortableType::GiftBox);
      SetCount();
      giftChosen = true;
      if (CustomerIndicators* sign = _customerIndicators.get()) sign->ShowGift();
    } else {
      ZoneREF* zone =
          registry
              ? registry->Nearest(transform(),
                                  [](ZoneREF* z) { return z->GetComponent<CashMachineMarker>() != nullptr; })
              : nullptr;
      targetZone.Reset(zone ? zone->GetComponent<StorageZone>() : nullptr);
      if (CustomerIndicators* sign = _customerIndicators.get()) sign->ShowCash();
    }
  }
  StorageZone* zone = targetZone.get();
  auto* point = zone ? zone->GetComponent<ICustomerPoint>() : nullptr;
  // A zone without a customer point, or no zone at all, clears the walk target.
  SetTarget(point ? point->GetCustomerPoint() : nullptr);
  SetTargetZone(zone);
}

// The order matters: ChooseNextTarget reads the front of the list, so the toy just taken must be
// gone first. With two toys listed, the first one taken sets the count to 1 and picks the second's
// shelf; the second sets it to 0 and leads to the gift zone or the cash machine.
void CustomerBOT::OnToyTaken() {
  if (AnimatorStates* pose = _animatorStates.get()) pose->SetHold(true);
  if (!shoppingList.empty()) shoppingList.erase(shoppingList.begin());
  SetCount();
  ChooseNextTarget();
}

void CustomerBOT::OnWaitTimeout() {
  // A customer already holding something ignores the timeout and keeps its current target.
  if (stack && stack->Count() > 0) return;
  if (CustomerIndicators* sign = _customerIndicators.get()) sign->Hide(false);
  if (engine::Animator* machine = _stateMachine.get()) {
    // Clears the arrival at the shelf, so that it does not stand for an arrival at the door.
    machine->SetBool(BotParameters::TargetReached, false);
    machine->SetBool(BotParameters::EndOfShopping, true);
  }
  LeaveShop();
}

// Both endings come here, after payment and after giving up. Only the walk target changes; the
// target zone stays as it was.
void CustomerBOT::LeaveShop() {
  leaving = true;
  if (CustomerIndicators* sign = _customerIndicators.get()) sign->Hide(true);
  CustomerSpawner* spawner = CustomerSpawner::Instance;
  SetTarget(spawner ? spawner->NearestSpawnPoint(transform()) : nullptr);
}

void CustomerBOT::OnEnded() {
  if (CustomerSpawner* spawner = CustomerSpawner::Instance) spawner->RemoveCustomer(this);
}

void CustomerBOT::OnItemPlaced(Item* item, engine::Transform* target) {
  if (MovingItems* flights = MovingItems::Instance.get())
    flights->MoveItem(item, target, item->moveDuration(), nullptr, MotionType::BasedOnAnimationCurve);
}

void CustomerBOT::SetTarget(engine::Transform* target) {
  targetPoint.Reset(target);
  if (engine::Animator* machine = _stateMachine.get())
    if (auto* go = machine->GetBehaviour<FSM_GOTO>()) go->_target.Reset(target);
}

// The take and pay states both get the zone, whichever kind it is, so neither keeps one from an
// earlier stop.
void CustomerBOT::SetTargetZone(StorageZone* zone) {
  engine::Animator* machine = _stateMachine.get();
  if (!machine) return;
  if (auto* take = machine->GetBehaviour<FSM_TAKE>()) take->_storageZoneToTake.Reset(zone);
  if (auto* pay = machine->GetBehaviour<FSM_PAY>()) pay->_cashMachine.Reset(zone);
}

void CustomerBOT::SetCount() {
  if (engine::Animator* machine = _stateMachine.get())
    machine->SetInteger(BotParameters::ToysCountToBuy, static_cast<int>(shoppingList.size()));
}
