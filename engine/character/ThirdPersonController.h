#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class CharacterController;
class CharacterInput;

// Walks a character from its CharacterInput: at `moveSpeed` in the input's direction as seen
// from the main camera, turning to face where it walks, falling under gravity and jumping
// when grounded while `jump` is held. Needs a CharacterController on the same object.
class ThirdPersonController : public Behaviour {
 public:
  float moveSpeed = 2.0f;
  float speedChangeRate = 10.0f;
  float rotationSmoothTime = 0.12f;
  float jumpHeight = 1.2f;
  float gravity = -15.0f;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  float speed() const { return speed_; }
  float verticalVelocity() const { return verticalVelocity_; }

 private:
  Ref<CharacterController> controller_;
  Ref<CharacterInput> input_;
  float speed_ = 0.0f;
  float verticalVelocity_ = 0.0f;
};

}  // namespace engine
