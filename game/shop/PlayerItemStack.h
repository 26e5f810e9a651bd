#pragma once

#include "game/shop/ItemStack.h"
#include "game/shop/Wallet.h"

// The stack of the player and of customers, tied to a wallet: money that reaches it is
// credited and never stored as an item, and money taken from it is a fresh bill from the money
// pool, paid for out of the wallet.
class PlayerItemStack : public ItemStack {
 public:
  PlayerItemStack(const Points& points, int capacity, Wallet& wallet, engine::Transform* moneyPoint,
                  bool playFeedback);

  Item* TakeOfType(PortableType type, bool vibrate) override;
  bool TryAddItem(Item* item) override;

  Wallet& wallet() const { return *wallet_; }
  engine::Transform* moneyPoint() const { return moneyPoint_.get(); }

 private:
  Wallet* wallet_;
  engine::Ref<engine::Transform> moneyPoint_;
};
