/*
 * Keeps inactive copies of a template in a queue and hands them out oldest first. Create fills the
 * queue, GetFromPool takes from the front and ReturnToPoolQueue adds to the back. A copy's queued_
 * flag is set exactly where it enters the queue and cleared where it is handed out, which is how a
 * double return is noticed.
 */
#include "game/framework/TemplatePool.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"

TemplatePool::TemplatePool(PooledObject* templateObject, engine::Transform* parent)
    : template_(templateObject), parent_(parent) {}

std::shared_ptr<TemplatePool> TemplatePool::Create(PooledObject* templateObject, int startCount,
                                                   engine::Transform* parent) {
  if (!templateObject) throw std::invalid_argument("TemplatePool: the template is empty");
  // The shared_ptr must own the pool before any copy is made, because CreateInstance calls
  // weak_from_this.
  std::shared_ptr<TemplatePool> pool(new TemplatePool(templateObject, parent));
  for (int i = 0; i < startCount; ++i) pool->Enqueue(pool->CreateInstance(parent));
  return pool;
}

PooledObject* TemplatePool::CreateInstance(engine::Transform* parent) {
  PooledObject* copy = engine::Instantiate(template_.get(), parent);
  copy->homeParent_.Reset(parent);
  // A weak link, so copies don't keep their pool alive.
  copy->pool_ = weak_from_this();
  copy->gameObject()->SetActive(false);
  return copy;
}

PooledObject* TemplatePool::GetFromPool() {
  // A queued copy that something destroyed is simply forgotten.
  while (!free_.empty() && !free_.front()) free_.pop_front();
  // A fresh copy also passes through the queue, so the lines below treat both cases alike.
  if (free_.empty()) Enqueue(CreateInstance(parent_.get()));
  PooledObject* obj = free_.front().get();
  free_.pop_front();
  obj->queued_ = false;
  obj->gameObject()->SetActive(true);
  return obj;
}

void TemplatePool::ReturnToPoolQueue(PooledObject* obj) {
  if (obj->queued_) {
    engine::Log::Warning("PooledObject " + obj->name() +
                         " is already back in its pool; the second return is ignored");
    return;
  }
  obj->gameObject()->SetActive(false);
  Enqueue(obj);
}

void TemplatePool::Enqueue(PooledObject* obj) {
  obj->queued_ = true;
  free_.emplace_back(obj);
}
