#pragma once

#include <memory>

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
struct rcCompactHeightfield;
struct rcHeightfield;
struct rcHeightfieldLayerSet;

namespace engine {

// Recast and Detour hand out their objects from allocate calls that each need their own free
// call; these holders make the pairing automatic, so no early return of a bake leaks.
struct RecastFree {
  void operator()(dtCrowd* p) const;
  void operator()(dtNavMesh* p) const;
  void operator()(dtNavMeshQuery* p) const;
  void operator()(dtTileCache* p) const;
  void operator()(rcCompactHeightfield* p) const;
  void operator()(rcHeightfield* p) const;
  void operator()(rcHeightfieldLayerSet* p) const;
  void operator()(unsigned char* p) const;  // tile data from the tile cache's builder
};

template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

}  // namespace engine
