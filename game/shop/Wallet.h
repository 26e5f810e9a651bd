#pragma once

#include "engine/core/Event.h"

// A character's money balance: the player's, and each customer's. It does not save itself;
// the places that change the player's money write "PlayerMoney".
class Wallet {
 public:
  explicit Wallet(int initialBalance) : balance(initialBalance) {}

  engine::Event<int> BalanceChanged;

  int Balance() const { return balance; }
  void AddMoney(int amount);
  // Spends only what is there; spending down to exactly 0 succeeds.
  bool TrySpend(int amount, bool vibrate);

 private:
  int balance;
};
