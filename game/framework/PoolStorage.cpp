/*
 * Owns the shared money pool and publishes itself through Instance. ComposeRoot must run before
 * GetMoney, because it creates the pool.
 */
#include "game/framework/PoolStorage.h"

#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(PoolStorage);

engine::Ref<PoolStorage> PoolStorage::Instance;
static engine::StaticReset reset([] { PoolStorage::Instance.Reset(); });

void PoolStorage::Fields(engine::FieldVisitor& v) {
  CompositeRoot::Fields(v);
  v.Field("_moneyPrefab", _moneyPrefab);
  v.Field("_moneyStartCount", _moneyStartCount, {0, 10000});
  v.Field("_moneySpawnParent", _moneySpawnParent);
}

void PoolStorage::ComposeRoot() {
  Instance.Reset(this);
  // Checked before the pool is made, so a missing prefab stops composition with the field's name.
  if (!_moneyPrefab) throw std::runtime_error("Field \"_moneyPrefab\" is empty");
  moneyPool_ = TemplatePool::Create(_moneyPrefab.get(), _moneyStartCount, _moneySpawnParent.get());
}

PooledObject* PoolStorage::GetMoney() {
  // Drawing a bill too early is a call-order error and throws instead of returning null.
  if (!moneyPool_) throw std::logic_error("PoolStorage: the money pool is made by its compose step");
  return moneyPool_->GetFromPool();
}
