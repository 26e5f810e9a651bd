#include "game/framework/BillboardFX.h"

#include "engine/camera/Camera.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(BillboardFX);

void BillboardFX::Awake() {
  if (engine::Camera* cam = engine::Camera::main()) camera_.Reset(cam->transform());
}

void BillboardFX::LateUpdate() {
  // A camera that wakes after this object (a later scene) is picked up once it exists.
  if (!camera_) Awake();
  if (!camera_) return;
  transform()->LookAt(transform()->position() + camera_->forward());
}
