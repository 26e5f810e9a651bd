#pragma once

#include <memory>
#include <vector>

#include "engine/character/CharacterInput.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/characters/AnimatorStates.h"
#include "game/characters/Player.h"
#include "game/framework/CompositeRoot.h"

class Item;
class MovingItems;
class PlayerItemStack;
class PlayerMotor;
class Wallet;

// Builds the player's wallet, stack and motor, hands them to the avatar, lets the joystick
// drive the character and flies everything that reaches the player's stack. Placed disabled
// in the scene so that it is wired to the stack only once it has composed.
class PlayerCompositeRoot : public CompositeRoot {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void ComposeRoot() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnJoystickInput();
  void OnJoystickStop();
  void OnStackCountChanged(int count);
  void OnItemPlaced(Item* item, engine::Transform* target);

  Wallet* wallet() const { return wallet_.get(); }
  PlayerItemStack* itemStack() const { return itemStack_.get(); }
  PlayerMotor* motor() const { return motor_.get(); }

  engine::Ref<engine::CharacterInput> _starterAssets;
  engine::Ref<engine::ThirdPersonController> _thirdPersonController;
  engine::Ref<AnimatorStates> _playerAnimation;
  engine::Ref<Player> _player;
  std::vector<engine::Ref<engine::Transform>> _places;
  engine::Ref<MovingItems> _movingItems;
  int _startMoney = 0;
  float _startSpeed = 0.0f;
  int _startStack = 0;

 private:
  // The stack points at the wallet: the wallet goes last.
  std::shared_ptr<Wallet> wallet_;
  std::shared_ptr<PlayerItemStack> itemStack_;
  std::shared_ptr<PlayerMotor> motor_;
  bool wired_ = false;
};
