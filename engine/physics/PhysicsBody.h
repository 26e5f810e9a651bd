#pragma once

namespace engine {

// Marks a component whose object moves under its own control (a kinematic rigid body, a
// character controller, a navigation agent). Only colliders of such objects set off
// triggers, as static scenery touching a trigger never changes.
class PhysicsBody {
 public:
  virtual ~PhysicsBody() = default;
};

}  // namespace engine
