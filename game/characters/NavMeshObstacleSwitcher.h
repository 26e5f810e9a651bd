#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/navigation/NavMeshObstacle.h"

// Switches its object's obstacle to carve the navigation mesh a moment after the object
// starts, so bots route round it from then on. The wait is real time: an object placed while
// the game is paused still carves on time.
class NavMeshObstacleSwitcher : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  engine::NavMeshObstacle* obstacle() const { return obstacle_.get(); }

  float delay = 2.0f;

 private:
  engine::Routine SwitchOnCarving();

  engine::Ref<engine::NavMeshObstacle> obstacle_;
};
