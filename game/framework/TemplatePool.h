#pragma once

#include <deque>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/PooledObject.h"

// A first-in-first-out queue of inactive copies of one template. It never destroys what it
// made and has no upper bound: when the queue runs dry, a request makes one more copy, which
// the pool keeps for good. Made through Create so that its copies can point back at it.
class TemplatePool : public std::enable_shared_from_this<TemplatePool> {
 public:
  static std::shared_ptr<TemplatePool> Create(PooledObject* templateObject, int startCount,
                                              engine::Transform* parent);

  // A copy under `parent` that belongs to this pool, inactive.
  PooledObject* CreateInstance(engine::Transform* parent);
  // The oldest queued copy, activated; it stays under the pool's parent for the caller to place.
  PooledObject* GetFromPool();
  void ReturnToPoolQueue(PooledObject* obj);

  PooledObject* templateObject() const { return template_.get(); }
  engine::Transform* parent() const { return parent_.get(); }
  int freeCount() const { return static_cast<int>(free_.size()); }

 private:
  TemplatePool(PooledObject* templateObject, engine::Transform* parent);
  void Enqueue(PooledObject* obj);

  engine::Ref<PooledObject> template_;
  std::deque<engine::Ref<PooledObject>> free_;
  engine::Ref<engine::Transform> parent_;
};
