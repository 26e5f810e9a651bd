#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(VirtualCamera);

namespace {
std::vector<VirtualCamera*>& Enabled() {
  static std::vector<VirtualCamera*> cameras;
  return cameras;
}
std::uint64_t& Clock() {
  static std::uint64_t clock = 0;
  return clock;
}
StaticReset reset([] {
  Enabled().clear();
  Clock() = 0;
});
}  // namespace

void VirtualCamera::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("priority", priority_);
  v.Field("follow", follow);
  v.Field("followOffset", followOffset);
  v.Field("fieldOfView", fieldOfView);
}

void VirtualCamera::OnEnable() {
  raisedAt_ = ++Clock();
  Enabled().push_back(this);
}

void VirtualCamera::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void VirtualCamera::SetPriority(int priority) {
  if (priority == priority_) return;
  priority_ = priority;
  raisedAt_ = ++Clock();
}

void VirtualCamera::UpdatePose() {
  if (Transform* t = follow.get()) transform()->SetPosition(t->position() + followOffset);
}

const std::vector<VirtualCamera*>& VirtualCamera::allEnabled() {
  return Enabled();
}

}  // namespace engine
