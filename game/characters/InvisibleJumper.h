#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/framework/LayerTrigger.h"

// An invisible volume that makes a walking character jump while it is inside (a step or a gap
// on the way). Bots have no input component and walk through it.
class InvisibleJumper : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<LayerTrigger> _layerTrigger;

 private:
  void OnEntered(engine::Collider* other);
  void OnExited(engine::Collider* other);
};
