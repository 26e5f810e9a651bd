#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Vector3.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/RecastHolders.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
class PhysicsWorld;
class Scene;

// The running side of navigation: the mesh NavMeshBaker baked (tiled, so obstacles can carve
// it at run time), the crowd that moves the agents on it, and the obstacles that cut it.
class NavigationWorld : public EngineSystem {
 public:
  explicit NavigationWorld(Engine& engine);
  ~NavigationWorld() override;

  bool Bake(const NavMeshSurface& settings);
  bool hasNavMesh() const { return mesh_ != nullptr; }

  void AddAgent(NavMeshAgent* a);
  void RemoveAgent(NavMeshAgent* a);
  void AddObstacle(NavMeshObstacle* o);
  void RemoveObstacle(NavMeshObstacle* o);

  bool RequestDestination(NavMeshAgent& a);
  void StopAgent(NavMeshAgent& a);
  bool WarpAgent(NavMeshAgent& a, Vector3 position);
  Vector3 AgentVelocity(const NavMeshAgent& a) const;
  float AgentRemainingDistance(const NavMeshAgent& a) const;
  bool AgentPathPending(const NavMeshAgent& a) const;

  // The nearest point of the mesh within `range` of p.
  bool NearestPoint(Vector3 p, Vector3 range, Vector3& out, unsigned& polyRef) const;

  // Moves every agent by one frame and applies obstacle changes.
  void Update(float dt);

 private:
  void Clear();
  Vector3 OnGround(Vector3 p);
  bool PlaceAgent(NavMeshAgent& a);
  void UnplaceAgent(NavMeshAgent& a);
  void ReconcileObstacles();
  void UncarveObstacle(NavMeshObstacle& o);
  void EnsureCrowdCapacity();
  dtNavMesh* navMesh() const;
  dtTileCache* tileCache() const;

  Engine& engine_;
  PhysicsWorld* physics_ = nullptr;  // found once there is one; it lasts as long as the engine
  int hook_ = 0;
  // In this order, so the query and the crowd go before the mesh they stand on.
  std::unique_ptr<BakedNavMesh> mesh_;
  RecastPtr<dtNavMeshQuery> query_;
  RecastPtr<dtCrowd> crowd_;
  int crowdCapacity_ = 0;
  float sinceCrowdStep_ = 0.0f;  // game time gathered towards the crowd's next step
  float agentRadius_ = 0.5f;
  float maxAgentRadius_ = 2.0f;
  std::vector<NavMeshAgent*> agents_;
  std::vector<NavMeshObstacle*> obstacles_;
};

}  // namespace engine
