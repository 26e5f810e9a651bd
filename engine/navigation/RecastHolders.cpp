/*
 * Pairs each Recast or Detour type with its library's free call, chosen by overload on the pointer
 * type. The bodies live here because the header only declares those types.
 */
#include "engine/navigation/RecastHolders.h"

#include <DetourAlloc.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <Recast.h>

namespace engine {

void RecastFree::operator()(dtCrowd* p) const {
  dtFreeCrowd(p);
}
void RecastFree::operator()(dtNavMesh* p) const {
  dtFreeNavMesh(p);
}
void RecastFree::operator()(dtNavMeshQuery* p) const {
  dtFreeNavMeshQuery(p);
}
void RecastFree::operator()(dtTileCache* p) const {
  dtFreeTileCache(p);
}
void RecastFree::operator()(rcCompactHeightfield* p) const {
  rcFreeCompactHeightfield(p);
}
void RecastFree::operator()(rcHeightfield* p) const {
  rcFreeHeightField(p);
}
void RecastFree::operator()(rcHeightfieldLayerSet* p) const {
  rcFreeHeightfieldLayerSet(p);
}
// Raw bytes carry no type of their own, so this overload fits only buffers allocated through
// Detour's allocator.
void RecastFree::operator()(unsigned char* p) const {
  dtFree(p);
}

}  // namespace engine
