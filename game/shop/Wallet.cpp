/*
 * Changes the balance first and announces it second, so BalanceChanged listeners get the new
 * amount; a refused spend changes and announces nothing.
 */
#include "game/shop/Wallet.h"

#include "game/framework/Vibration.h"

void Wallet::AddMoney(int amount) {
  balance += amount;
  BalanceChanged.Invoke(balance);
}

bool Wallet::TrySpend(int amount, bool vibrate) {
  if (balance - amount < 0) return false;
  balance -= amount;
  BalanceChanged.Invoke(balance);
  if (vibrate) {
    if (auto* vibration = Refactoring::feeling::Vibration::Instance.get()) vibration->Vibrate();
  }
  return true;
}
