#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/CompositeRoot.h"
#include "game/framework/PooledObject.h"
#include "game/framework/TemplatePool.h"

// The shop scene's store of shared pools; today the money bills. Composed by the root order
// before any load step, so saved cash-machine money can be drawn from it.
class PoolStorage : public CompositeRoot {
 public:
  static engine::Ref<PoolStorage> Instance;

  void Fields(engine::FieldVisitor& v) override;
  void ComposeRoot() override;

  // One bill from the money pool, active.
  PooledObject* GetMoney();
  TemplatePool* moneyPool() const { return moneyPool_.get(); }

  engine::Ref<PooledObject> _moneyPrefab;
  int _moneyStartCount = 0;
  engine::Ref<engine::Transform> _moneySpawnParent;

 private:
  std::shared_ptr<TemplatePool> moneyPool_;
};
