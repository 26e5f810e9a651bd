#pragma once

#include <memory>

#include "engine/navigation/RecastHolders.h"

struct dtTileCacheAlloc;
struct dtTileCacheCompressor;
struct dtTileCacheMeshProcess;

namespace engine {

class NavMeshSurface;

// A baked navigation mesh: the tiled mesh, and the tile cache that bakes its tiles again when
// obstacles carve it, with the helpers the tile cache points at for as long as it lives.
struct BakedNavMesh {
  BakedNavMesh();
  ~BakedNavMesh();
  BakedNavMesh(const BakedNavMesh&) = delete;
  BakedNavMesh& operator=(const BakedNavMesh&) = delete;

  std::unique_ptr<dtTileCacheAlloc> alloc;
  std::unique_ptr<dtTileCacheCompressor> compressor;
  std::unique_ptr<dtTileCacheMeshProcess> meshProcess;
  RecastPtr<dtTileCache> tileCache;  // after its helpers, so it goes before them
  RecastPtr<dtNavMesh> navMesh;
  float agentRadius = 0.5f;
};

// Turns the static colliders of a surface's scene into a tiled navigation mesh (Recast), the
// walkable tops of the surface's layers being the floor and everything else an obstacle.
class NavMeshBaker {
 public:
  // Null, with the reason logged, when the geometry gives no mesh or one too large to bake.
  static std::unique_ptr<BakedNavMesh> Bake(const NavMeshSurface& surface);
};

}  // namespace engine
