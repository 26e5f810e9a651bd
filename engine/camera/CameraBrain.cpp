/*
 * While enabled, keeps a hook in the AfterLateUpdate phase that picks one enabled VirtualCamera,
 * reads its pose and writes it to this object's transform and Camera. ManualUpdate compares the
 * pick with live_, and a change either cuts or starts a blend timed by blendElapsed_ and
 * blendTime_. The blend starts from from_ while that camera is there, otherwise from the frozen
 * fromPose_.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CameraBrain);

void CameraBrain::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("defaultBlend", defaultBlend);
  v.Field("ignoreTimeScale", ignoreTimeScale);
}

void CameraBrain::OnEnable() {
  if (Engine* e = Engine::Current())
    hook_ = e->AddHook(FramePhase::AfterLateUpdate, [this] { ManualUpdate(); });
}

void CameraBrain::OnDisable() {
  if (Engine* e = Engine::Current(); e && hook_) e->RemoveHook(hook_);
  hook_ = 0;
}

CameraBrain::Pose CameraBrain::PoseOf(VirtualCamera& v) {
  v.UpdatePose();
  return {v.transform()->position(), v.transform()->rotation(), v.fieldOfView};
}

void CameraBrain::Apply(const Pose& p) {
  transform()->SetPositionAndRotation(p.position, p.rotation);
  if (auto* cam = GetComponent<Camera>()) cam->fieldOfView = p.fieldOfView;
}

void CameraBrain::ManualUpdate() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : VirtualCamera::allEnabled()) {
    if (!v->IsAlive() || !v->isActiveAndEnabled()) continue;
    // Two cameras at priority 10 with stamps 4 and 7: the one stamped 7 wins.
    if (!best || v->priority() > best->priority() ||
        (v->priority() == best->priority() && v->raisedAt() > best->raisedAt()))
      best = v;
  }
  // The view stays where it was, and the next camera found counts as a first shot and cuts in.
  if (!best) {
    live_.Reset();
    blending_ = false;
    return;
  }
  float dt = ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
  if (best != live_.get()) {
    if (!live_ || defaultBlend <= 0.0f) {
      blending_ = false;  // the first shot, or cuts: no blend
    } else {
      // Start from what is on screen now, even if that is the middle of another blend.
      fromPose_ = {transform()->position(), transform()->rotation(),
                   GetComponent<Camera>() ? GetComponent<Camera>()->fieldOfView : live_->fieldOfView};
      // When a blend is interrupted, the screen is between two cameras, so from_ stays empty and
      // fromPose_ is used. Starting from live_ would make the view jump.
      from_ = blending_ ? Ref<VirtualCamera>() : live_;
      blending_ = true;
      blendTime_ = defaultBlend;
      blendElapsed_ = 0.0f;
      // The first frame of a blend has t = 0, so the view doesn't move ahead at the switch.
      dt = 0.0f;
    }
    live_ = best;
  }
  Pose to = PoseOf(*best);
  if (!blending_) {
    Apply(to);
    return;
  }
  blendElapsed_ += dt;
  float t = Mathf::Clamp01(blendElapsed_ / blendTime_);
  if (t >= 1.0f) {
    blending_ = false;
    from_.Reset();
    Apply(to);
    return;
  }
  // The camera left behind keeps moving with its target while it fades out.
  Pose from = from_ ? PoseOf(*from_) : fromPose_;
  // Half a second into a 2 second blend t is 0.25, and e is 0.0625 * 2.5, about 0.156.
  float e = t * t * (3.0f - 2.0f * t);
  Apply({Vector3::LerpUnclamped(from.position, to.position, e),
         Quaternion::Slerp(from.rotation, to.rotation, e),
         Mathf::LerpUnclamped(from.fieldOfView, to.fieldOfView, e)});
}

}  // namespace engine
