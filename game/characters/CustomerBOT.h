#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/characters/AnimatorStates.h"
#include "game/characters/ClothesChooser.h"
#include "game/characters/CustomerIndicators.h"
#include "game/characters/FSM_TAKE.h"
#include "game/shop/PlayerItemStack.h"
#include "game/shop/PortableType.h"
#include "game/shop/StorageZone.h"
#include "game/shop/Wallet.h"

// A customer: walks to a shelf of each kind on its list in turn and takes one toy there, may
// then have its toys gift-wrapped, pays at the cash machine and leaves by the nearest door.
// A customer that has waited 10 s in all with empty hands gives up and leaves unhappy. Its
// state machine walks, takes, pays and ends; this plans the targets and answers the states.
class CustomerBOT : public engine::Behaviour {
 public:
  static constexpr int kWalletMoney = 1000;
  static constexpr float kTakeTimeout = 10.0f;
  // Where the zones root finds the gift zone in its list.
  static constexpr int kGiftZoneListPosition = 18;

  // Whether the gift zone has been shown with the camera on this device.
  static bool giftIntroShown;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

  void Init(std::vector<PortableType> list);
  void ChooseNextTarget();
  void OnToyTaken();
  void OnWaitTimeout();
  void LeaveShop();
  void OnEnded();
  void OnItemPlaced(Item* item, engine::Transform* target);
  void SetTarget(engine::Transform* target);
  void SetTargetZone(StorageZone* zone);

  const std::vector<PortableType>& ShoppingList() const { return shoppingList; }
  const std::vector<PortableType>& FullShoppingList() const { return fullShoppingList; }
  engine::Transform* TargetPoint() const { return targetPoint.get(); }
  StorageZone* TargetZone() const { return targetZone.get(); }
  PlayerItemStack* Stack() const { return stack.get(); }
  Wallet* GetWallet() const { return wallet.get(); }
  bool GiftChosen() const { return giftChosen; }
  bool Leaving() const { return leaving; }

  engine::Ref<engine::Animator> _stateMachine;
  engine::Ref<engine::NavMeshAgent> _meshAgent;
  std::vector<engine::Ref<engine::Transform>> _places;
  engine::Ref<AnimatorStates> _animatorStates;
  float _chanceToTakeGiftBox = 0.3f;
  engine::Ref<CustomerIndicators> _customerIndicators;
  engine::Ref<ClothesChooser> _clothesChooser;

 private:
  void SetCount();

  std::vector<PortableType> shoppingList;
  std::vector<PortableType> fullShoppingList;
  engine::Ref<engine::Transform> targetPoint;
  engine::Ref<StorageZone> targetZone;
  std::unique_ptr<Wallet> wallet;
  std::unique_ptr<PlayerItemStack> stack;
  bool giftChosen = false;
  bool leaving = false;
  // Looked up once: the machine's behaviours live as long as the machine.
  engine::Ref<FSM_TAKE> take_;
};
