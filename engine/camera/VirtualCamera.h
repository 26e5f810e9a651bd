#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// A shot the camera brain can show: where the view stands (its own transform, or a follow
// target plus an offset in world space), which way it looks (its own rotation) and the lens.
class VirtualCamera : public Behaviour {
 public:
  Ref<Transform> follow;
  Vector3 followOffset;
  float fieldOfView = 60.0f;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  int priority() const { return priority_; }
  // A changed priority counts as raising the camera: it wins ties with cameras raised earlier.
  void SetPriority(int priority);
  void SetFollow(Transform* target) { follow = target; }
  void SetFieldOfView(float fov) { fieldOfView = fov; }

  // Puts the camera at its follow target; the brain calls it before reading the pose.
  void UpdatePose();
  std::uint64_t raisedAt() const { return raisedAt_; }

  static const std::vector<VirtualCamera*>& allEnabled();

 private:
  int priority_ = 10;
  std::uint64_t raisedAt_ = 0;
};

}  // namespace engine
