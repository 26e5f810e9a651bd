#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

class NavigationWorld;

// A character that walks the navigation mesh to a destination, steering round other agents.
// It moves once per frame after the routines; its transform follows it. Moving the transform
// by hand places the agent there (the nearest point of the mesh).
class NavMeshAgent : public Behaviour, public PhysicsBody {
 public:
  float speed = 3.5f;
  float angularSpeed = 120.0f;  // degrees per second
  float acceleration = 8.0f;
  float stoppingDistance = 0.0f;
  float radius = 0.5f;
  float height = 2.0f;
  int avoidancePriority = 50;  // lower is more important
  bool updateRotation = true;

  ~NavMeshAgent() override;
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // Sends the agent towards the nearest point of the mesh to `target`. An unreachable target
  // takes it as close as the mesh allows. False when there is no mesh near the target.
  bool SetDestination(Vector3 target);
  Vector3 destination() const { return destination_; }
  void ResetPath();
  // Places the agent at the nearest point of the mesh, keeping no path.
  bool Warp(Vector3 position);

  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped);

  Vector3 velocity() const;
  // Distance left along the path; the straight distance while the path is still being found.
  float remainingDistance() const;
  bool hasPath() const { return hasPath_; }
  bool pathPending() const;
  bool isOnNavMesh() const { return crowdIndex_ >= 0; }

 private:
  friend class NavigationWorld;
  int crowdIndex_ = -1;
  bool hasPath_ = false;
  bool isStopped_ = false;
  bool arrived_ = false;
  bool requestPending_ = false;  // a destination set before the agent was on the mesh
  bool warnedOffMesh_ = false;
  Vector3 destination_;
  Vector3 target_;  // the destination snapped to the mesh
  Vector3 lastPosition_;
  NavigationWorld* world_ = nullptr;
};

}  // namespace engine
