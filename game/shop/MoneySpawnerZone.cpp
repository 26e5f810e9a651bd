/*
 * Runs an endless income loop on top of a storage zone. Each round starts the fill bar, waits out
 * the delay, then draws bills from the pool and offers them to the pile one by one. Saving hangs
 * on the container's count event, not on the loop, so it follows announced changes from other
 * sources too.
 */
#include "game/shop/MoneySpawnerZone.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/PoolStorage.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/Money.h"

ENGINE_REGISTER_COMPONENT(MoneySpawnerZone);

void MoneySpawnerZone::Fields(engine::FieldVisitor& v) {
  StorageZone::Fields(v);
  v.Field("_incomeCount", _incomeCount, {0, 1000});
  v.Field("_delayToIncome", _delayToIncome, {0, 3600});
  v.Field("_moneySpawnPoint", _moneySpawnPoint);
  v.Field("_filledImage", _filledImage);
}

void MoneySpawnerZone::AfterStorageInit() {
  fillTimer = ImageFillTimer();
  container->CountChanged.Add(this, &MoneySpawnerZone::SaveCount);
  // Count and delay are copied into the coroutine here; changing the fields later does not affect
  // the running loop.
  StartCoroutine(Income(_incomeCount, _delayToIncome));
}

void MoneySpawnerZone::SaveCount(int count) {
  SaveWriter::SetCashMachine(_index, count);
}

engine::Routine MoneySpawnerZone::Income(int count, float delay) {
  while (true) {
    if (engine::Image* bar = _filledImage.get()) StartCoroutine(fillTimer.FillOverTime(bar, delay, nullptr));
    co_await engine::WaitForSeconds{delay};
    for (int i = 0; i < count; ++i) {
      // Checked for each bill, since an earlier one of the same round may have filled the pile.
      if (container->IsFull()) continue;
      PoolStorage* pools = PoolStorage::Instance.get();
      if (!pools) {
        engine::Log::Error("MoneySpawnerZone " + name() + ": no money pool in this scene");
        // Ends only this round; the outer loop waits again and retries.
        break;
      }
      auto* bill = dynamic_cast<Money*>(pools->GetMoney());
      if (!bill) continue;
      // Set before the add, because the add may start the flight from where the bill stands.
      if (engine::Transform* at = _moneySpawnPoint.get()) bill->transform()->SetPosition(at->position());
      // A bill the pile refuses goes straight back, or it would stand about outside the pool.
      if (container->TryAddItem(bill))
        incomeMade += bill->value();
      else
        bill->ReturnToPool();
    }
  }
}
