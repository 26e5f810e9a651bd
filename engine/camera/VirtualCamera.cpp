/*
 * Keeps the enabled virtual cameras in a ComponentWorld and stamps them with a rising number, so
 * equal priorities can be ordered by who was raised last. OnEnable takes a stamp before joining,
 * and OnDisable leaves the world.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/core/ComponentWorld.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(VirtualCamera);

void VirtualCamera::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("priority", priority_);
  v.Field("follow", follow);
  v.Field("followOffset", followOffset);
  v.Field("fieldOfView", fieldOfView);
}

void VirtualCamera::OnEnable() {
  auto& world = ComponentWorld<VirtualCamera>::Current();
  raisedAt_ = world.NextStamp();
  world.Add(this);
}

void VirtualCamera::OnDisable() {
  ComponentWorld<VirtualCamera>::Leave(this);
}

void VirtualCamera::SetPriority(int priority) {
  // Setting the same priority again keeps the old stamp, so repeated calls don't win ties.
  if (priority == priority_) return;
  priority_ = priority;
  if (Engine::Current()) raisedAt_ = ComponentWorld<VirtualCamera>::Current().NextStamp();
}

void VirtualCamera::UpdatePose() {
  // Without a follow target the camera stays where its transform is.
  if (Transform* t = follow.get()) transform()->SetPosition(t->position() + followOffset);
}

const std::vector<VirtualCamera*>& VirtualCamera::allEnabled() {
  return ComponentWorld<VirtualCamera>::Live();
}

}  // namespace engine
