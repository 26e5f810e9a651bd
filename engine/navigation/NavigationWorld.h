#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Vector3.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtTileCache;
struct dtTileCacheAlloc;
struct dtTileCacheCompressor;
struct dtTileCacheMeshProcess;

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
class Scene;

// The engine's navigation mesh (tiled, so obstacles can carve it at run time), the crowd
// that moves the agents on it, and the obstacles that cut it.
class NavigationWorld : public EngineSystem {
 public:
  explicit NavigationWorld(Engine& engine);
  ~NavigationWorld() override;

  bool Bake(const NavMeshSurface& settings);
  bool hasNavMesh() const { return navMesh_ != nullptr; }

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
  Vector3 OnGround(Vector3 p) const;
  bool PlaceAgent(NavMeshAgent& a);
  void UnplaceAgent(NavMeshAgent& a);
  void ReconcileObstacles();
  void UncarveObstacle(NavMeshObstacle& o);
  void EnsureCrowdCapacity();

  Engine& engine_;
  int hook_ = 0;
  std::unique_ptr<dtTileCacheAlloc> alloc_;
  std::unique_ptr<dtTileCacheCompressor> compressor_;
  std::unique_ptr<dtTileCacheMeshProcess> meshProcess_;
  dtNavMesh* navMesh_ = nullptr;
  dtTileCache* tileCache_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtCrowd* crowd_ = nullptr;
  int crowdCapacity_ = 0;
  float agentRadius_ = 0.5f;
  float maxAgentRadius_ = 2.0f;
  std::vector<NavMeshAgent*> agents_;
  std::vector<NavMeshObstacle*> obstacles_;
};

}  // namespace engine
