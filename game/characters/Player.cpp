/*
 * Holds the wallet, motor, input and stack given by InitPlayer and answers questions from them;
 * before that call the player has no money, no stack and counts as idle. Update passes the frame
 * time to the motor, and balance changes of the wallet are raised again as MoneyChanged.
 */
#include "game/characters/Player.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/characters/PlayerMotor.h"
#include "game/shop/PlayerItemStack.h"
#include "game/shop/Wallet.h"

ENGINE_REGISTER_COMPONENT(Player);

engine::Ref<Player> Player::Instance;
static engine::StaticReset reset([] { Player::Instance.Reset(); });

void Player::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_pointerToGetMoney", _pointerToGetMoney);
}

void Player::Update() {
  if (motor_) motor_->Tick(engine::Time::deltaTime);
}

void Player::InitPlayer(std::shared_ptr<Wallet> wallet, std::shared_ptr<PlayerMotor> motor,
                        engine::CharacterInput* input, std::shared_ptr<PlayerItemStack> itemStack) {
  wallet_ = std::move(wallet);
  motor_ = std::move(motor);
  input_.Reset(input);
  itemStack_ = std::move(itemStack);
  // Forwarding lets others listen to MoneyChanged before a wallet exists.
  if (wallet_) wallet_->BalanceChanged.Add(this, &Player::ForwardMoneyChanged);
  // Set last, so code that comes through Instance finds the parts already in place.
  Instance.Reset(this);
}

int Player::GetMoney() const {
  return wallet_ ? wallet_->Balance() : 0;
}

bool Player::IsIdle() const {
  engine::CharacterInput* in = input_.get();
  // The comparison is strict: a tilt of 0.05 is idle, one of exactly kIdleInput is not.
  return !in || in->move.magnitude() < kIdleInput;
}

ItemStack* Player::CarriedStack() const {
  return itemStack_.get();
}

void Player::ForwardMoneyChanged(int balance) {
  MoneyChanged.Invoke(balance);
}
