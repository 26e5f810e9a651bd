/*
 * Passes one agent's movement orders to the NavigationWorld it is registered with, and keeps the
 * destination and path state between calls. OnEnable hands the agent over; while world_ is null,
 * queries give zero or false and orders cannot start a walk.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshAgent);

NavMeshAgent::~NavMeshAgent() {
  // Does nothing after OnDisable, which has already removed the agent and cleared world_.
  if (world_) world_->RemoveAgent(this);
}

void NavMeshAgent::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("speed", speed);
  v.Field("angularSpeed", angularSpeed);
  v.Field("acceleration", acceleration);
  v.Field("stoppingDistance", stoppingDistance);
  v.Field("radius", radius, {0, 50});
  v.Field("height", height, {0, 100});
  v.Field("avoidancePriority", avoidancePriority);
  v.Field("updateRotation", updateRotation);
}

void NavMeshAgent::OnEnable() {
  if (Engine* e = Engine::Current()) e->System<NavigationWorld>().AddAgent(this);
}

void NavMeshAgent::OnDisable() {
  if (world_) world_->RemoveAgent(this);
  world_ = nullptr;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  if (!world_) {
    Log::Error("\"SetDestination\" can only be called on an active agent (" + name() + ")");
    return false;
  }
  // These fields are set before the request because RequestDestination receives only the agent,
  // not the point.
  destination_ = target;
  target_ = target;
  hasPath_ = true;
  arrived_ = false;
  if (world_->RequestDestination(*this)) return true;
  // No mesh yet (it bakes when its scene starts): the agent sets off once it is there.
  return requestPending_;
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  requestPending_ = false;
  arrived_ = false;
  if (world_) world_->StopAgent(*this);
}

bool NavMeshAgent::Warp(Vector3 position) {
  hasPath_ = false;
  requestPending_ = false;
  if (!world_) {
    // Without a world only the transform moves, and false tells the caller that no mesh point was
    // used.
    transform()->SetPosition(position);
    return false;
  }
  return world_->WarpAgent(*this, position);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  if (isStopped_ == stopped) return;
  isStopped_ = stopped;
  if (!world_) return;
  if (stopped)
    world_->StopAgent(*this);
  else if (hasPath_ && !arrived_)
    world_->RequestDestination(*this);
}

Vector3 NavMeshAgent::velocity() const {
  return world_ ? world_->AgentVelocity(*this) : Vector3{};
}

float NavMeshAgent::remainingDistance() const {
  return world_ ? world_->AgentRemainingDistance(*this) : 0.0f;
}

bool NavMeshAgent::pathPending() const {
  return world_ && world_->AgentPathPending(*this);
}

}  // namespace engine
