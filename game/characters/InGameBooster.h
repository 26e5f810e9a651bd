#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/characters/BoosterType.h"
#include "game/characters/InGameBoosterPlace.h"
#include "game/framework/LayerTrigger.h"

// A booster lying on the shop floor. Walking into it opens its offer; it lies there for its
// lifetime, or until its offer is rewarded, then shrinks away and frees its spot.
class InGameBooster : public engine::Behaviour {
 public:
  static constexpr float kShrinkSeconds = 0.5f;
  static constexpr float kDestroyDelay = 1.0f;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  void Init(float lifetimeSeconds, InGameBoosterPlace* place);
  // Once only: a reward that arrives while it already shrinks must not free a spot that
  // another booster may hold by then.
  void Consume();
  int AreaNumber() const;
  bool consumed() const { return consumed_; }
  InGameBoosterPlace* place() const { return place_.get(); }

  engine::Ref<LayerTrigger> _collidersTrigger;
  BoosterType _boosterType = BoosterType::SpeedBooster;
  engine::Ref<engine::Transform> _model;
  // Optional: a ring that empties as the lifetime runs out.
  engine::Ref<engine::Image> _lifetimeRing;

  float lifetime = 0.0f;
  engine::Event<InGameBooster*> Picked;
  engine::Event<InGameBooster*> Removed;

 private:
  void OnEntered(engine::Collider* other);
  engine::Routine Lifetime();

  engine::Ref<InGameBoosterPlace> place_;
  engine::RoutineHandle lifetimeRoutine_;
  bool consumed_ = false;
};
