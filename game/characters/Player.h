#pragma once

#include <memory>

#include "engine/character/CharacterInput.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/shop/IZonePlayer.h"

class PlayerItemStack;
class ItemStack;
class PlayerMotor;
class Wallet;

// The one avatar the player walks: the way the rest of the game reaches the player's wallet,
// stack, motor and input. It is made usable by its composition root (InitPlayer), which is
// when it becomes the instance.
class Player : public engine::Behaviour, public IZonePlayer {
 public:
  using MoneyListener = engine::Delegate<int>;
  // Below this stick tilt the player counts as standing still.
  static constexpr float kIdleInput = 0.1f;

  static engine::Ref<Player> Instance;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

  void InitPlayer(std::shared_ptr<Wallet> wallet, std::shared_ptr<PlayerMotor> motor,
                  engine::CharacterInput* input, std::shared_ptr<PlayerItemStack> itemStack);

  int GetMoney() const;
  bool IsIdle() const override;
  ItemStack* CarriedStack() const override;
  void AddMoneyChangedListener(const MoneyListener& l) { MoneyChanged.Add(l); }
  void RemoveMoneyChangedListener(const MoneyListener& l) { MoneyChanged.Remove(l); }
  void ForwardMoneyChanged(int balance);

  Wallet* wallet() const { return wallet_.get(); }
  PlayerMotor* motor() const { return motor_.get(); }
  PlayerItemStack* itemStack() const { return itemStack_.get(); }
  engine::CharacterInput* input() const { return input_.get(); }
  engine::Transform* pointerToGetMoney() const { return _pointerToGetMoney.get(); }

  engine::Event<int> MoneyChanged;
  engine::Ref<engine::Transform> _pointerToGetMoney;

 private:
  // The stack points at the wallet: the wallet goes last.
  std::shared_ptr<Wallet> wallet_;
  std::shared_ptr<PlayerItemStack> itemStack_;
  std::shared_ptr<PlayerMotor> motor_;
  engine::Ref<engine::CharacterInput> input_;
};
