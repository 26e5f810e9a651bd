/*
 * Composes the player and then reacts to events. ComposeRoot builds the wallet, the stack over it
 * and the motor over the stack, and passes them to Player::InitPlayer. Joystick events then write
 * the move input and the walk pose, while stack events set the hold pose and start item flights.
 * The stack handlers come and go with OnEnable and OnDisable, and wired_ keeps them from being
 * attached twice.
 */
#include "game/characters/PlayerCompositeRoot.h"

#include <stdexcept>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/characters/PlayerMotor.h"
#include "game/framework/FrameworkServices.h"
#include "game/framework/JoystickInputManager.h"
#include "game/framework/PooledObject.h"
#include "game/framework/SaveLoader.h"
#include "game/shop/Item.h"
#include "game/shop/Money.h"
#include "game/shop/MovingItems.h"
#include "game/shop/PlayerItemStack.h"
#include "game/shop/Wallet.h"

ENGINE_REGISTER_COMPONENT(PlayerCompositeRoot);

void PlayerCompositeRoot::Fields(engine::FieldVisitor& v) {
  CompositeRoot::Fields(v);
  v.Field("_starterAssets", _starterAssets);
  v.Field("_thirdPersonController", _thirdPersonController);
  v.Field("_playerAnimation", _playerAnimation);
  v.Field("_player", _player);
  v.Field("_places", _places);
  v.Field("_movingItems", _movingItems);
  v.Field("_startMoney", _startMoney);
  v.Field("_startSpeed", _startSpeed, {0, 100});
  // The upper bound is the boosted capacity, since the stack booster would lower a larger starting
  // value.
  v.Field("_startStack", _startStack, {0, PlayerMotor::kBoostedStackCapacity});
}

void PlayerCompositeRoot::ComposeRoot() {
  // Composition can't go on without the player, which is dereferenced below; a missing flight
  // service or joystick manager is only logged.
  if (!_player) throw std::runtime_error("Field \"_player\" is empty");
  // The stack lays items out by their index, and the stack booster raises the capacity to 100.
  if (_places.size() < static_cast<std::size_t>(PlayerMotor::kBoostedStackCapacity))
    engine::Log::Warning("PlayerCompositeRoot: " + std::to_string(_places.size()) +
                         " stack places; the stack booster needs " +
                         std::to_string(PlayerMotor::kBoostedStackCapacity));
  // Without flights, items handed to the player stay where they were and bills never get back
  // to their pool.
  if (!_movingItems)
    engine::Log::Warning("PlayerCompositeRoot: no item-flight service; items reaching the player won't move");
  // These handlers are attached during composition and don't depend on wired_, which covers the
  // stack handlers alone.
  if (JoystickInputManager* input = FrameworkServices::GetJoystickInputManager()) {
    input->AddInputListener(JoystickInputManager::Listener(this, &PlayerCompositeRoot::OnJoystickInput));
    input->AddStopInputListener(JoystickInputManager::Listener(this, &PlayerCompositeRoot::OnJoystickStop));
  } else {
    engine::Log::Warning("PlayerCompositeRoot: no joystick input manager; the player can't be walked");
  }

  // Only a negative value means nothing was saved: a player who spent everything keeps 0.
  const int saved = SaveLoader::GetPlayerMoney();
  // With _startMoney at 50, a saved 0 gives a wallet of 0, while a saved -1 leaves the 50.
  if (saved >= 0) _startMoney = saved;
  wallet_ = std::make_shared<Wallet>(_startMoney);
  // The stack takes a reference to the wallet, so the wallet has to be built first. The same
  // _startStack goes to the motor below, so the capacity it restores after a boost matches the
  // limit the stack begins with.
  itemStack_ =
      std::make_shared<PlayerItemStack>(_places, _startStack, *wallet_, _player->pointerToGetMoney(), true);
  motor_ = std::make_shared<PlayerMotor>(_thirdPersonController.get(), itemStack_, _startSpeed, _startStack);
  _player->InitPlayer(wallet_, motor_, _starterAssets.get(), itemStack_);
  // If OnEnable ran before the stack existed, it returned without wiring, so it is called again
  // here. A component that is still disabled gets wired when it is enabled later.
  if (isActiveAndEnabled()) OnEnable();
}

void PlayerCompositeRoot::OnEnable() {
  // Does nothing before composition, and nothing on a second call in a row, such as one from the
  // engine after the one made by ComposeRoot.
  if (!itemStack_ || wired_) return;
  itemStack_->CountChanged.Add(this, &PlayerCompositeRoot::OnStackCountChanged);
  itemStack_->ItemPlaced.Add(this, &PlayerCompositeRoot::OnItemPlaced);
  wired_ = true;
}

void PlayerCompositeRoot::OnDisable() {
  if (!itemStack_ || !wired_) return;
  itemStack_->CountChanged.Remove(this, &PlayerCompositeRoot::OnStackCountChanged);
  itemStack_->ItemPlaced.Remove(this, &PlayerCompositeRoot::OnItemPlaced);
  // Cleared so that the next OnEnable attaches the handlers again.
  wired_ = false;
}

// Writes the input that Player::IsIdle reads, and both use the kIdleInput threshold, so pose and
// idle state agree: a tilt of 0.05 stands still in both, one of 0.3 walks in both.
void PlayerCompositeRoot::OnJoystickInput() {
  JoystickInputManager* input = FrameworkServices::GetJoystickInputManager();
  engine::CharacterInput* in = _starterAssets.get();
  if (!input || !in) return;
  in->move = input->GetDirection();
  // Our character controller animates nothing itself, so the walk pose follows the stick.
  if (AnimatorStates* anim = _playerAnimation.get())
    anim->SetWalk(in->move.magnitude() >= Player::kIdleInput);
}

void PlayerCompositeRoot::OnJoystickStop() {
  // The input keeps its last direction until it is overwritten, so without this the character
  // would go on walking after the stick is released.
  if (engine::CharacterInput* in = _starterAssets.get()) in->move = {};
  if (AnimatorStates* anim = _playerAnimation.get()) anim->SetWalk(false);
}

void PlayerCompositeRoot::OnStackCountChanged(int count) {
  if (AnimatorStates* anim = _playerAnimation.get()) anim->SetHold(count > 0);
}

void PlayerCompositeRoot::OnItemPlaced(Item* item, engine::Transform* target) {
  MovingItems* flights = _movingItems.get();
  if (!item || !flights) return;
  std::function<void()> arrived;
  // Money is credited as it reaches the stack; the bill itself only flies to the pocket.
  if (item->portableType() == PortableType::Money) {
    // The callback holds a Ref, not a raw pointer, because the bill may be destroyed during its
    // flight; the check on arrival then skips the return.
    engine::Ref<Item> bill(item);
    arrived = [bill] {
      if (Item* b = bill.get()) b->ReturnToPool();
    };
  }
  // For anything but money the callback is still empty here, so nothing extra is asked for on
  // arrival.
  flights->MoveItem(item, target, item->moveDuration(), std::move(arrived),
                    MotionType::BasedOnAnimationCurve);
}
