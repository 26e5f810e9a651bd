/*
 * Turns the character's input into one CharacterController::Move per Update. Speed and facing are
 * eased first, then gravity or a jump changes verticalVelocity_, and the flags returned by the
 * move correct it afterwards. The grounded state tested for a jump comes from the previous move,
 * so Move runs even when there is no input.
 */
#include "engine/character/ThirdPersonController.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ThirdPersonController);

namespace {
constexpr float kTerminalVelocity = -53.0f;
// Pressed lightly onto the ground so the next move still finds it.
constexpr float kGroundedVelocity = -2.0f;
}  // namespace

void ThirdPersonController::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("moveSpeed", moveSpeed);
  v.Field("speedChangeRate", speedChangeRate);
  v.Field("rotationSmoothTime", rotationSmoothTime);
  v.Field("jumpHeight", jumpHeight);
  v.Field("gravity", gravity);
}

void ThirdPersonController::Awake() {
  controller_ = GetComponent<CharacterController>();
  input_ = GetComponent<CharacterInput>();
  if (!controller_) Log::Error("ThirdPersonController on '" + name() + "' needs a CharacterController");
}

void ThirdPersonController::Update() {
  // Looks again for components that weren't there in Awake.
  if (!controller_) controller_ = GetComponent<CharacterController>();
  if (!input_) input_ = GetComponent<CharacterInput>();
  CharacterController* cc = controller_.get();
  if (!cc || !cc->isActiveAndEnabled()) return;
  const float dt = Time::deltaTime;
  Vector2 move = input_ ? input_->move : Vector2{};
  bool wantsJump = input_ && input_->jump;

  float target = move.sqrMagnitude() > 1e-6f ? moveSpeed : 0.0f;
  // The rate is scaled by moveSpeed: 2 * 10 changes the speed by 20 per second, so full speed
  // takes 0.1 seconds.
  speed_ = Mathf::MoveTowards(speed_, target, std::max(moveSpeed, 0.0f) * speedChangeRate * dt);

  Vector3 direction;
  if (target > 0.0f) {
    float yaw = 0.0f;
    if (Camera* cam = Camera::main()) yaw = cam->transform()->eulerAngles().y;
    // With x as the first argument, straight ahead (0, 1) is 0 degrees and right (1, 0) is 90,
    // before the camera's yaw is added.
    float heading = std::atan2(move.x, move.y) * Mathf::Rad2Deg + yaw;
    Quaternion want = Quaternion::Euler(0.0f, heading, 0.0f);
    direction = want * Vector3::forward();
    // Closes the same share of the turn over a given time at any frame rate: about 63% after
    // rotationSmoothTime.
    float k = rotationSmoothTime > 0.0f ? 1.0f - std::exp(-dt / rotationSmoothTime) : 1.0f;
    transform()->SetRotation(Quaternion::Slerp(transform()->rotation(), want, k));
  } else if (speed_ > 0.0f) {
    // With the input released, it coasts the way it faces until speed_ reaches 0.
    direction = transform()->forward();
  }

  if (cc->isGrounded()) {
    if (verticalVelocity_ < 0.0f) verticalVelocity_ = kGroundedVelocity;
    // The launch speed that peaks at jumpHeight: 1.2 * -2 * -15 is 36, so 6 units per second.
    // Gravity must be negative for a positive height.
    if (wantsJump) verticalVelocity_ = std::sqrt(jumpHeight * -2.0f * gravity);
  }
  verticalVelocity_ = std::max(verticalVelocity_ + gravity * dt, kTerminalVelocity);

  CollisionFlags flags = cc->Move(direction * (speed_ * dt) + Vector3::up() * (verticalVelocity_ * dt));
  if ((flags & CollisionBelow) && verticalVelocity_ < 0.0f) verticalVelocity_ = kGroundedVelocity;
  // Hitting a ceiling ends the rise at once; otherwise the character would hang there until
  // gravity used up the speed.
  if ((flags & CollisionAbove) && verticalVelocity_ > 0.0f) verticalVelocity_ = 0.0f;
}

}  // namespace engine
