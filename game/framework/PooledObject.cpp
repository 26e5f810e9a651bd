#include "game/framework/PooledObject.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/framework/TemplatePool.h"

void PooledObject::ReturnToPool() {
  auto pool = pool_.lock();
  if (!pool) {
    // A hand-placed object, or one whose pool is gone: parking it would lose it silently.
    throw std::logic_error("PooledObject " + name() + " has no pool to return to");
  }
  // Already queued: the pool says so and leaves it where it is.
  if (!queued_) transform()->SetParent(homeParent_.get());
  pool->ReturnToPoolQueue(this);
}
