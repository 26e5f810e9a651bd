/*
 * Takes the transform and name from the owning game object; without one, the transform is null and
 * the component's own name_ is used.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::transform() const {
  return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
  return gameObject_ ? gameObject_->name() : name_;
}

void Component::SetName(std::string name) {
  if (gameObject_)
    gameObject_->SetName(std::move(name));
  else
    name_ = std::move(name);
}

}  // namespace engine
