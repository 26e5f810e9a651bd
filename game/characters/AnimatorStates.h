#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"

// Drives a character model's walk and carry pose. A character that walks on the navigation
// mesh gets its walk from its agent's speed; the others are told by their owners.
class AnimatorStates : public engine::Behaviour {
 public:
  static constexpr const char* WALK = "IsWalk";
  static constexpr const char* HOLD = "IsHold";
  // Part of the models' machines; no code sets it.
  static constexpr const char* JUMP = "Jump";
  // Below this speed an agent counts as standing.
  static constexpr float kWalkSpeed = 0.1f;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

  void SetWalk(bool walk);
  void SetHold(bool hold);

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::NavMeshAgent> _navMeshAgent;
};
