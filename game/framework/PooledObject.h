#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class TemplatePool;

// Base of everything that lives in a TemplatePool: carried items, audio sources, particle
// effects. It remembers the pool that made it and the parent it goes back under, so whoever
// holds it can simply hand it back. Objects placed in the scene by hand have no pool.
class PooledObject : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override { Behaviour::Fields(v); }

  // Back under the home parent, then into the pool's queue (inactive).
  virtual void ReturnToPool();

  void SetPool(const std::shared_ptr<TemplatePool>& pool) { pool_ = pool; }
  void SetHomeParent(engine::Transform* parent) { homeParent_.Reset(parent); }
  std::shared_ptr<TemplatePool> pool() const { return pool_.lock(); }
  engine::Transform* homeParent() const { return homeParent_.get(); }

 protected:
  PooledObject() = default;

 private:
  friend class TemplatePool;
  // The pool is owned by whoever made it; a copy outliving it must not keep it alive.
  std::weak_ptr<TemplatePool> pool_;
  engine::Ref<engine::Transform> homeParent_;
  // Sitting in the pool's queue: a second return must not queue it twice, or the pool would
  // hand the same object out twice.
  bool queued_ = false;
};
