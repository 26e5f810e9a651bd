#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Keeps a world-space object facing the way the main camera looks (parallel to it, never tilted
// towards the camera's position), after every frame's movement.
class BillboardFX : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override { Behaviour::Fields(v); }
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Transform> camera_;
};
