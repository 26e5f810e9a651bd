#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The game's rule for single instances: the first to claim the slot keeps it; a later one
// destroys its own scene object and the first stays. True when `self` is the instance.
template <class T>
bool ClaimSingleInstance(engine::Ref<T>& instance, T* self) {
  if (!instance) instance.Reset(self);
  if (instance.get() == self) return true;
  engine::Object::Destroy(self->gameObject());
  return false;
}
