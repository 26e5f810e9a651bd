#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class VirtualCamera;

// Sits on a Camera and shows the enabled virtual camera of highest priority (a tie goes to
// the one raised or enabled last). When the live camera changes, the view blends from what it
// showed to the new one over `defaultBlend` seconds, easing in and out. Runs after LateUpdate.
class CameraBrain : public Behaviour {
 public:
  float defaultBlend = 2.0f;
  bool ignoreTimeScale = false;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  VirtualCamera* activeVirtualCamera() const { return live_.get(); }
  bool isBlending() const { return blending_; }

  // Picks the live camera and moves the view; the frame loop calls it.
  void ManualUpdate();

 private:
  struct Pose {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;
  };
  static Pose PoseOf(VirtualCamera& v);
  void Apply(const Pose& p);

  int hook_ = 0;
  Ref<VirtualCamera> live_;
  Ref<VirtualCamera> from_;  // the camera blended away from, while it lives
  Pose fromPose_;            // what the view showed when the blend began
  bool blending_ = false;
  float blendTime_ = 0.0f;
  float blendElapsed_ = 0.0f;
};

}  // namespace engine
