#include "engine/navigation/NavigationWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Steering slows to a crawl as the goal nears (and a goal on the mesh's rim can't quite be
// reached); this close counts as there.
constexpr float kArrivalDistance = 0.05f;
// The one avoidance setting every agent uses.
constexpr unsigned char kAvoidanceType = 3;
// The crowd steers at least 30 times a second, not every frame of a faster game: its path
// following and avoidance are most of a busy frame, and steering a thirtieth of a second apart
// looks as smooth. In the frames between, agents go on at their velocity from where the crowd
// last put them.
constexpr float kCrowdStep = 1.0f / 30.0f;
// Frame times add up with rounding: two sixtieths of a second fit in a step.
constexpr float kCrowdStepSlack = 1e-4f;

void ToArray(Vector3 v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}
Vector3 FromArray(const float* p) {
  return {p[0], p[1], p[2]};
}

}  // namespace

NavigationWorld::NavigationWorld(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(
      FramePhase::AfterRoutines, [this] { Update(Time::deltaTime); }, 100);
}

NavigationWorld::~NavigationWorld() {
  engine_.RemoveHook(hook_);
  for (NavMeshAgent* a : agents_) {
    a->crowdIndex_ = -1;
    a->world_ = nullptr;
  }
  for (NavMeshObstacle* o : obstacles_) {
    o->carvedRef_ = 0;
    o->world_ = nullptr;
  }
  Clear();
}

void NavigationWorld::Clear() {
  for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
  for (NavMeshObstacle* o : obstacles_) {
    o->carvedRef_ = 0;
    o->carvedUpToDate_ = false;
  }
  // The crowd and the query stand on the mesh: they go first.
  crowd_.reset();
  query_.reset();
  mesh_.reset();
  crowdCapacity_ = 0;
}

dtNavMesh* NavigationWorld::navMesh() const {
  return mesh_ ? mesh_->navMesh.get() : nullptr;
}

dtTileCache* NavigationWorld::tileCache() const {
  return mesh_ ? mesh_->tileCache.get() : nullptr;
}

bool NavigationWorld::Bake(const NavMeshSurface& s) {
  std::unique_ptr<BakedNavMesh> baked = NavMeshBaker::Bake(s);
  if (!baked) return false;
  RecastPtr<dtNavMeshQuery> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(baked->navMesh.get(), 4096))) {
    Log::Error("Navigation mesh: the query could not be made");
    return false;
  }
  Clear();
  mesh_ = std::move(baked);
  query_ = std::move(query);
  agentRadius_ = mesh_->agentRadius;
  maxAgentRadius_ = std::max(2.0f, s.agentRadius * 2.0f);
  EnsureCrowdCapacity();
  // Agents already in the world walk on the new mesh, towards what they were heading for.
  for (NavMeshAgent* a : agents_)
    if (a->hasPath_) a->requestPending_ = true;
  return true;
}

void NavigationWorld::EnsureCrowdCapacity() {
  if (!mesh_) return;
  int need = std::max(64, static_cast<int>(agents_.size()));
  if (crowd_ && need <= crowdCapacity_) return;
  int capacity = crowdCapacity_ ? crowdCapacity_ : 64;
  while (capacity < need) capacity *= 2;
  for (NavMeshAgent* a : agents_) {
    if (a->crowdIndex_ >= 0 && a->hasPath_) a->requestPending_ = true;
    a->crowdIndex_ = -1;
  }
  crowd_.reset(dtAllocCrowd());
  if (!crowd_ || !crowd_->init(capacity, maxAgentRadius_, navMesh())) {
    Log::Error("Navigation mesh: the crowd could not be made");
    crowd_.reset();
    crowdCapacity_ = 0;
    return;
  }
  // The crowd's default avoidance scores 75 candidate velocities per agent and frame, most of
  // a frame's cost in a busy shop. Two rings of five directions refined twice more (33) still
  // steer agents round each other; the last stretch to a goal is walked without avoidance (see
  // Update), where coarse sampling would leave an agent by a wall crawling short of its goal.
  dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(kAvoidanceType);
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 3;
  crowd_->setObstacleAvoidanceParams(kAvoidanceType, &avoid);
  crowdCapacity_ = capacity;
}

bool NavigationWorld::NearestPoint(Vector3 p, Vector3 range, Vector3& out, unsigned& polyRef) const {
  if (!query_ || !crowd_) return false;
  float pos[3], ext[3];
  ToArray(p, pos);
  const dtQueryFilter* filter = crowd_->getFilter(0);
  constexpr int kMaxPolys = 512;
  dtPolyRef polys[kMaxPolys];
  // Widen the search step by step, so a far-off destination still finds the nearest floor;
  // the nearest is judged by true distance to each polygon found.
  for (int i = 0; i < 4; ++i) {
    ToArray(range, ext);
    int n = 0;
    query_->queryPolygons(pos, ext, filter, polys, &n, kMaxPolys);
    float best = std::numeric_limits<float>::infinity();
    for (int k = 0; k < n; ++k) {
      float c[3];
      if (dtStatusFailed(query_->closestPointOnPoly(polys[k], pos, c, nullptr))) continue;
      float d = dtVdistSqr(c, pos);
      if (d < best) {
        best = d;
        out = FromArray(c);
        polyRef = static_cast<unsigned>(polys[k]);
      }
    }
    if (std::isfinite(best)) return true;
    range *= 4.0f;
  }
  return false;
}

// The mesh only knows heights to a cell; the floor colliders know them exactly.
Vector3 NavigationWorld::OnGround(Vector3 p) {
  if (!physics_) physics_ = engine_.FindSystem<PhysicsWorld>();
  if (!physics_) return p;
  const float up = 0.5f;
  Ray down(p + Vector3{0, up, 0}, Vector3::down());
  Bounds area{p - Vector3{0.01f, up, 0.01f}, p + Vector3{0.01f, up, 0.01f}};
  float nearest = std::numeric_limits<float>::infinity();
  physics_->QuerySolids(area, [&](Collider*, const Shape& shape) {
    float d;
    Vector3 n;
    if (shape.Raycast(down, 2.0f * up, d, n) && d < nearest) nearest = d;
  });
  return std::isfinite(nearest) ? down.GetPoint(nearest) : p;
}

void NavigationWorld::AddAgent(NavMeshAgent* a) {
  if (std::find(agents_.begin(), agents_.end(), a) != agents_.end()) return;
  agents_.push_back(a);
  a->world_ = this;
  a->lastPosition_ = a->transform()->position();
}

void NavigationWorld::RemoveAgent(NavMeshAgent* a) {
  UnplaceAgent(*a);
  agents_.erase(std::remove(agents_.begin(), agents_.end(), a), agents_.end());
}

void NavigationWorld::AddObstacle(NavMeshObstacle* o) {
  if (std::find(obstacles_.begin(), obstacles_.end(), o) != obstacles_.end()) return;
  obstacles_.push_back(o);
  o->world_ = this;
}

void NavigationWorld::RemoveObstacle(NavMeshObstacle* o) {
  UncarveObstacle(*o);
  obstacles_.erase(std::remove(obstacles_.begin(), obstacles_.end(), o), obstacles_.end());
}

namespace {
dtCrowdAgentParams ParamsOf(const NavMeshAgent& a) {
  dtCrowdAgentParams p{};
  p.radius = std::max(0.01f, a.radius);
  p.height = std::max(0.01f, a.height);
  p.maxAcceleration = std::max(0.0f, a.acceleration);
  p.maxSpeed = std::max(0.0f, a.speed);
  p.collisionQueryRange = p.radius * 12.0f;
  p.pathOptimizationRange = p.radius * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                  DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  p.obstacleAvoidanceType = kAvoidanceType;
  p.queryFilterType = 0;
  return p;
}

// The agent's next corner is its goal: the rest of its way is a straight line.
bool GoalInStraightLine(const dtCrowdAgent& ag) {
  return ag.ncorners == 1 && (ag.cornerFlags[0] & DT_STRAIGHTPATH_END);
}

// On the last stretch of its way, with no one else in reach of it: the goal in a straight line
// and nearer than the distance the crowd slows an agent down over (twice its radius), and the
// nearest neighbour further off than that stretch and both their widths. Agents closing on one
// spot keep avoiding each other, rather than pressing straight in and standing locked round it.
bool FinalApproach(const dtCrowdAgent& ag) {
  if (!GoalInStraightLine(ag)) return false;
  float slowDown = ag.params.radius * 2.0f;
  if (dtVdist2DSqr(ag.npos, ag.cornerVerts) >= slowDown * slowDown) return false;
  // Neighbours come nearest first, by squared distance.
  float clear = slowDown + ag.params.radius * 2.0f;
  return ag.nneis == 0 || ag.neis[0].dist > clear * clear;
}

// No one in the agent's way: going on at the velocity it wants, it would pass each neighbour,
// going on at its own, with one radius to spare, over the time avoidance looks ahead. Such an
// agent has no one to steer round, and its path keeps it off the walls.
bool NoOneInTheWay(dtCrowd& crowd, const dtCrowdAgent& ag, float horizon) {
  for (int k = 0; k < ag.nneis; ++k) {
    const dtCrowdAgent* other = crowd.getAgent(ag.neis[k].idx);
    float dp[3], dv[3];
    dtVsub(dp, other->npos, ag.npos);
    dtVsub(dv, other->vel, ag.dvel);
    // When they would come nearest, within the horizon.
    float closing = dtVdot2D(dv, dv);
    float t = closing > 1e-6f ? dtClamp(-dtVdot2D(dp, dv) / closing, 0.0f, horizon) : 0.0f;
    float x = dp[0] + dv[0] * t, z = dp[2] + dv[2] * t;
    float clear = ag.params.radius * 2.0f + other->params.radius;
    if (x * x + z * z < clear * clear) return false;
  }
  return true;
}
}  // namespace

bool NavigationWorld::PlaceAgent(NavMeshAgent& a) {
  if (a.crowdIndex_ >= 0) return true;
  if (!crowd_) return false;
  EnsureCrowdCapacity();
  if (!crowd_) return false;
  Vector3 p;
  unsigned ref;
  Vector3 here = a.transform()->position();
  if (!NearestPoint(here, {a.radius * 2.0f + 0.5f, a.height, a.radius * 2.0f + 0.5f}, p, ref) ||
      Vector3::Distance(p, here) > std::max(2.0f, a.height)) {
    if (!a.warnedOffMesh_) {
      Log::Warning("Failed to create agent '" + a.name() + "' because it is not close enough to the NavMesh");
      a.warnedOffMesh_ = true;
    }
    return false;
  }
  float pos[3];
  ToArray(p, pos);
  dtCrowdAgentParams params = ParamsOf(a);
  int idx = crowd_->addAgent(pos, &params);
  if (idx < 0) return false;
  a.crowdIndex_ = idx;
  a.warnedOffMesh_ = false;
  p = OnGround(p);
  a.transform()->SetPosition(p);
  a.lastPosition_ = p;
  return true;
}

void NavigationWorld::UnplaceAgent(NavMeshAgent& a) {
  if (a.crowdIndex_ >= 0 && crowd_) crowd_->removeAgent(a.crowdIndex_);
  a.crowdIndex_ = -1;
}

bool NavigationWorld::RequestDestination(NavMeshAgent& a) {
  if (!crowd_ || !PlaceAgent(a)) {
    a.requestPending_ = true;
    return false;
  }
  a.requestPending_ = false;
  Vector3 p;
  unsigned ref;
  if (!NearestPoint(a.destination_, {2.0f, 4.0f, 2.0f}, p, ref)) return false;
  a.target_ = p;
  a.arrived_ = false;
  if (a.isStopped_) return true;
  float pos[3];
  ToArray(p, pos);
  return crowd_->requestMoveTarget(a.crowdIndex_, ref, pos);
}

void NavigationWorld::StopAgent(NavMeshAgent& a) {
  if (crowd_ && a.crowdIndex_ >= 0) crowd_->resetMoveTarget(a.crowdIndex_);
}

bool NavigationWorld::WarpAgent(NavMeshAgent& a, Vector3 position) {
  UnplaceAgent(a);
  a.transform()->SetPosition(position);
  a.lastPosition_ = position;
  return PlaceAgent(a);
}

Vector3 NavigationWorld::AgentVelocity(const NavMeshAgent& a) const {
  if (!crowd_ || a.crowdIndex_ < 0) return {};
  return FromArray(crowd_->getAgent(a.crowdIndex_)->vel);
}

bool NavigationWorld::AgentPathPending(const NavMeshAgent& a) const {
  if (a.requestPending_) return true;
  if (!crowd_ || a.crowdIndex_ < 0 || !a.hasPath_) return false;
  unsigned char s = crowd_->getAgent(a.crowdIndex_)->targetState;
  return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavigationWorld::AgentRemainingDistance(const NavMeshAgent& a) const {
  if (!a.hasPath_) return 0.0f;
  // Measured on the mesh, where the snapped destination lies too.
  Vector3 here = crowd_ && a.crowdIndex_ >= 0 ? FromArray(crowd_->getAgent(a.crowdIndex_)->npos)
                                              : a.transform()->position();
  if (!crowd_ || a.crowdIndex_ < 0 || a.arrived_ || a.isStopped_ || AgentPathPending(a))
    return Vector3::Distance(here, a.requestPending_ ? a.destination_ : a.target_);
  const dtCrowdAgent* ag = crowd_->getAgent(a.crowdIndex_);
  float total = 0.0f;
  Vector3 from = FromArray(ag->npos);
  for (int i = 0; i < ag->ncorners; ++i) {
    Vector3 c = FromArray(&ag->cornerVerts[i * 3]);
    total += Vector3::Distance(from, c);
    from = c;
  }
  total += Vector3::Distance(from, FromArray(ag->corridor.getTarget()));
  return total;
}

void NavigationWorld::UncarveObstacle(NavMeshObstacle& o) {
  if (o.carvedRef_ && tileCache()) tileCache()->removeObstacle(o.carvedRef_);
  o.carvedRef_ = 0;
  o.carvedUpToDate_ = false;
}

void NavigationWorld::ReconcileObstacles() {
  dtTileCache* cache = tileCache();
  if (!cache) return;
  for (NavMeshObstacle* o : obstacles_) {
    bool want = o->carving && o->isActiveAndEnabled();
    Vector3 at = o->transform()->position();
    if (o->carvedRef_ && (!want || Vector3::Distance(at, o->carvedAt_) > o->carvingMoveThreshold))
      UncarveObstacle(*o);
    if (!want || o->carvedRef_) continue;
    const Transform& t = *o->transform();
    Vector3 s = t.lossyScale();
    Vector3 c = t.TransformPoint(o->center);
    dtObstacleRef ref = 0;
    float pos[3];
    dtStatus st;
    // Grown by the agents' radius, so agents keep clear of the obstacle and not just of its edge.
    if (o->shape == NavMeshObstacleShape::Box) {
      Vector3 half{std::fabs(o->size.x * s.x) * 0.5f + agentRadius_, std::fabs(o->size.y * s.y) * 0.5f,
                   std::fabs(o->size.z * s.z) * 0.5f + agentRadius_};
      float he[3];
      ToArray(c, pos);
      ToArray(half, he);
      float yaw = t.eulerAngles().y * Mathf::Deg2Rad;
      // The tile cache turns boxes the other way round from our left-handed yaw.
      st = cache->addBoxObstacle(pos, he, -yaw, &ref);
    } else {
      float r = std::fabs(o->radius) * std::max(std::fabs(s.x), std::fabs(s.z)) + agentRadius_;
      float h = std::fabs(o->height * s.y);
      ToArray(c - Vector3{0, h * 0.5f, 0}, pos);
      st = cache->addObstacle(pos, r, h, &ref);
    }
    if (dtStatusFailed(st)) continue;  // the request queue is full: try again next frame
    o->carvedRef_ = ref;
    o->carvedAt_ = at;
    o->carvedUpToDate_ = false;
  }
}

void NavigationWorld::Update(float dt) {
  if (!mesh_) {
    for (NavMeshAgent* a : agents_)
      if (a->isActiveAndEnabled()) PlaceAgent(*a);
    return;
  }
  ReconcileObstacles();
  bool upToDate = false;
  for (int i = 0; i < 32 && !upToDate; ++i)
    if (dtStatusFailed(tileCache()->update(dt, navMesh(), &upToDate))) break;
  if (upToDate)
    for (NavMeshObstacle* o : obstacles_)
      if (o->carvedRef_) o->carvedUpToDate_ = true;
  if (!crowd_) return;

  sinceCrowdStep_ += dt;
  // A step now, unless another frame as long as this one still fits before the step is due.
  const bool steer = sinceCrowdStep_ + dt > kCrowdStep + kCrowdStepSlack;
  const float horizon = crowd_->getObstacleAvoidanceParams(kAvoidanceType)->horizTime;
  // Scripts may have moved agents by hand since the last frame: they are placed there.
  for (NavMeshAgent* a : agents_) {
    if (!a->isActiveAndEnabled()) continue;
    Vector3 here = a->transform()->position();
    if (a->crowdIndex_ >= 0 && Vector3::Distance(here, a->lastPosition_) > 1e-3f) {
      bool wanted = a->hasPath_;
      UnplaceAgent(*a);
      if (wanted) a->requestPending_ = true;
    }
    if (a->crowdIndex_ < 0 && !PlaceAgent(*a)) continue;
    if (a->requestPending_ && a->hasPath_) RequestDestination(*a);
    if (!steer) continue;
    dtCrowdAgentParams params = ParamsOf(*a);
    const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
    // An agent with nowhere to go only stands: the others steer round it and the crowd's
    // collision pass keeps it from being overlapped, so it needs no avoidance of its own. Nor
    // does one on its last stretch, slowing into its goal: it walks straight in, and the
    // collision pass still keeps it off the others. Nor one with no one in its way (judged on
    // the last step: a neighbour coming into reach is seen a step later, metres off).
    if (ag->targetState == DT_CROWDAGENT_TARGET_NONE || FinalApproach(*ag) ||
        NoOneInTheWay(*crowd_, *ag, horizon))
      params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
    // With the goal in a straight line along its path, a shortcut by sight would change
    // nothing about the way there: the crowd's ray along the path is saved.
    if (GoalInStraightLine(*ag)) params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OPTIMIZE_VIS);
    crowd_->updateAgentParameters(a->crowdIndex_, &params);
  }
  if (steer) {
    if (sinceCrowdStep_ > 0.0f) crowd_->update(sinceCrowdStep_, nullptr);
    sinceCrowdStep_ = 0.0f;
  }

  for (NavMeshAgent* a : agents_) {
    if (a->crowdIndex_ < 0) continue;
    const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
    Vector3 v = FromArray(ag->vel);
    // Between steps an agent at rest stays where it stands.
    if (!steer && v.x == 0.0f && v.y == 0.0f && v.z == 0.0f) continue;
    Vector3 p = OnGround(FromArray(ag->npos) + v * sinceCrowdStep_);
    a->transform()->SetPosition(p);
    a->lastPosition_ = p;
    if (a->updateRotation && dt > 0.0f && v.x * v.x + v.z * v.z > 0.01f) {
      Quaternion want = Quaternion::LookRotation({v.x, 0.0f, v.z});
      a->transform()->SetRotation(
          Quaternion::RotateTowards(a->transform()->rotation(), want, a->angularSpeed * dt));
    }
    if (steer && a->hasPath_ && !a->arrived_ && !a->isStopped_ &&
        ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
      bool complete = ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
      if ((complete || ag->ncorners == 0) &&
          AgentRemainingDistance(*a) <= std::max(a->stoppingDistance, kArrivalDistance)) {
        // For an unreachable destination this is the nearest point the mesh allows.
        a->target_ = FromArray(ag->corridor.getTarget());
        crowd_->resetMoveTarget(a->crowdIndex_);
        a->arrived_ = true;
      }
    }
  }
}

}  // namespace engine
