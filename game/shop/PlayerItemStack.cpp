/*
 * Puts a wallet in front of the stack for money, while other items pass through to the base class.
 * An added bill is credited and then only announced for its flight to the money point. A take of
 * Money draws a bill from the pool and charges its value to the wallet, so neither money path
 * looks at the stack's capacity.
 */
#include "game/shop/PlayerItemStack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/PoolStorage.h"
#include "game/shop/Money.h"

PlayerItemStack::PlayerItemStack(const Points& slotPoints, int stackCapacity, Wallet& wallet,
                                 engine::Transform* moneyPoint, bool feedback)
    : ItemStack(slotPoints, stackCapacity, feedback), wallet_(&wallet), moneyPoint_(moneyPoint) {}

bool PlayerItemStack::TryAddItem(Item* item) {
  if (!item || !item->IsAlive()) return false;
  auto* bill = dynamic_cast<Money*>(item);
  if (!bill) {
    if (playsFeedback()) PlayPickFeedback(false);
    return ItemStack::TryAddItem(item);
  }
  // Credited before the flight is announced, while the bill still has its value: going back to the
  // pool resets it.
  wallet_->AddMoney(bill->value());
  PlayPickFeedback(true);
  // The bill is not put in the item list, so the count stays the same and CountChanged is not
  // raised here.
  RaiseItemPlaced(bill, moneyPoint_.get());
  return true;
}

Item* PlayerItemStack::TakeOfType(PortableType type, bool vibrate) {
  if (type != PortableType::Money) return ItemStack::TakeOfType(type, true);
  if (wallet_->Balance() <= 0) return nullptr;
  PoolStorage* pools = PoolStorage::Instance.get();
  if (!pools) {
    engine::Log::Error("PlayerItemStack: no money pool in this scene; no bill paid out");
    return nullptr;
  }
  PooledObject* minted = pools->GetMoney();
  auto* bill = dynamic_cast<Money*>(minted);
  if (!bill) {
    engine::Log::Error("PlayerItemStack: the money pool's template is not a Money bill");
    minted->ReturnToPool();
    return nullptr;
  }
  // A balance smaller than the bill pays nothing: handing the bill out anyway would let the
  // player pay with money they do not have.
  if (!wallet_->TrySpend(bill->value(), vibrate)) {
    // The unpaid bill must go back, or each failed payment would leave one outside the pool.
    bill->ReturnToPool();
    return nullptr;
  }
  if (engine::Transform* point = moneyPoint_.get()) bill->transform()->SetPosition(point->position());
  return bill;
}
