/*
 * Turns the colliders of a surface's scene into a tiled navigation mesh. Collect walks the object
 * tree and adds the accepted colliders to one Geometry as boxes, and CheckBakeSize refuses sizes
 * the mesh can't hold. Bake then voxelizes the triangles tile by tile with Recast, stores the
 * resulting layers in a Detour tile cache and has the cache build the mesh tiles from them. When a
 * checked step fails, an error is logged and null is returned in place of a partly filled mesh.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace engine {

namespace {

constexpr unsigned short kWalkFlag = 1;
// Layers are walkable levels stacked within one tile. Those past the fourth are left out, and the
// tile limits below are counted with this number.
constexpr int kLayersPerTile = 4;

// Tiles are kept uncompressed: the shop is small and the copy is all the work there is.
struct PlainCompressor : dtTileCacheCompressor {
  // Data is copied as it is, so the input size is also the exact bound for the output.
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
  }
  dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                      const int maxBufferSize, int* bufferSize) override {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
  }
};

// Every walkable polygon may be walked; the query filters need a flag to let them through.
struct WalkableFlags : dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
    for (int i = 0; i < params->polyCount; ++i)
      polyFlags[i] = polyAreas[i] != DT_TILECACHE_NULL_AREA ? kWalkFlag : 0;
  }
};

// Flat arrays in the layout Recast takes: three floats per vertex, three indices per triangle, one
// area per triangle. The bounds start inverted, so the first corner added sets both ends.
struct Geometry {
  std::vector<float> verts;
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  float bmin[3] = {1e30f, 1e30f, 1e30f};
  float bmax[3] = {-1e30f, -1e30f, -1e30f};

  // Appends 8 vertices and 12 triangles for a box with centre c, rotation r and half extents h.
  // minUpY is the cosine of the steepest walkable slope.
  void AddBox(Vector3 c, Quaternion r, Vector3 h, bool walkable, float minUpY) {
    // Indices count from the start of the shared vertex array: the second box's corner 0 is vertex
    // 8.
    int base = static_cast<int>(verts.size() / 3);
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
      // The bits of i choose the side: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 (binary
      // 101) is (+h.x, -h.y, +h.z). The face table below depends on this numbering.
      Vector3 l{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
      corners[i] = c + r * l;
      const float p[3] = {corners[i].x, corners[i].y, corners[i].z};
      verts.insert(verts.end(), p, p + 3);
      for (int k = 0; k < 3; ++k) {
        bmin[k] = std::min(bmin[k], p[k]);
        bmax[k] = std::max(bmax[k], p[k]);
      }
    }
    // Faces as corner quads with their outward normal in local space.
    struct Face {
      int q[4];
      Vector3 n;
    };
    // Each quad lists its corners in order round the edge, so it can be split as a fan from the
    // first: 2, 3, 7, 6 becomes 2, 3, 7 and 2, 7, 6.
    const Face faces[6] = {{{0, 2, 6, 4}, {-1, 0, 0}}, {{1, 3, 7, 5}, {1, 0, 0}},  {{0, 1, 5, 4}, {0, -1, 0}},
                           {{2, 3, 7, 6}, {0, 1, 0}},  {{0, 1, 3, 2}, {0, 0, -1}}, {{4, 5, 7, 6}, {0, 0, 1}}};
    for (const Face& f : faces) {
      Vector3 n = r * f.n;
      for (int t = 0; t < 2; ++t) {
        int i0 = f.q[0], i1 = f.q[t + 1], i2 = f.q[t + 2];
        // Recast reads the winding to tell up from down; make it match the outward normal.
        Vector3 cr = Vector3::Cross(corners[i1] - corners[i0], corners[i2] - corners[i0]);
        if (Vector3::Dot(cr, n) < 0.0f) std::swap(i1, i2);
        tris.insert(tris.end(), {base + i0, base + i1, base + i2});
        // The y of a unit normal is the cosine of its tilt. With a 45 degree limit (about 0.707) a
        // face tilted by 30 degrees (0.866) passes and an upright side (0) does not. Unwalkable
        // triangles are still added, since they take up space.
        areas.push_back(walkable && n.y > minUpY ? RC_WALKABLE_AREA : RC_NULL_AREA);
      }
    }
  }
};

void Collect(GameObject* go, const NavMeshSurface& s, Geometry& g) {
  // Returning here also skips the children, so an inactive object leaves out its whole subtree.
  if (!go->activeInHierarchy()) return;
  for (auto& comp : go->components()) {
    auto* c = dynamic_cast<Collider*>(comp.get());
    // Triggers and colliders attached to a body add nothing to the mesh, neither floor nor
    // obstacle.
    if (!c || !c->IsAlive() || !c->enabled() || c->isTrigger || c->attachedBody()) continue;
    if (!LayerMask::Contains(s.layerMask, go->layer())) continue;
    auto* mod = go->GetComponentInParent<NavMeshModifier>();
    // ignoreFromBuild drops the shape altogether, while walkable = false keeps it as an obstacle.
    if (mod && mod->ignoreFromBuild) continue;
    bool walkable = !mod || mod->walkable;
    Shape sh = c->worldShape();
    float minUp = std::cos(s.agentMaxSlope * Mathf::Deg2Rad);
    if (sh.kind == Shape::Kind::Box) {
      g.AddBox(sh.center, sh.rotation, sh.halfExtents, walkable, minUp);
    } else {
      // Round shapes stand in the shop as posts and balls: their bounds are near enough.
      Bounds b = sh.bounds();
      g.AddBox(b.center(), Quaternion::identity(), b.size() * 0.5f, walkable, minUp);
    }
  }
  for (Transform* t : go->transform()->children()) Collect(t->gameObject(), s, g);
}

// Smallest power of two that is at least v: 12 gives 16, and 0 gives 1. v must not exceed 2^31, or
// p wraps to 0 and the loop never ends; the tile limit keeps it far below that.
unsigned NextPow2(unsigned v) {
  unsigned p = 1;
  while (p < v) p <<= 1;
  return p;
}
// Rounds down, which is exact for the powers of two it is given: 256 gives 8.
unsigned Log2(unsigned v) {
  unsigned r = 0;
  while (v >>= 1) ++r;
  return r;
}

// The whole mesh has to fit the tiled mesh's tile slots (14 bits, each tile with its layers);
// a tile's border is eroded through byte-sized distances, and spans count their height in 13
// bits. Sizes past these would not bake anyway, after minutes of work or an allocation the
// machine can't give.
constexpr double kMaxBakeTiles = double(1 << 14) / kLayersPerTile;
constexpr double kMaxAgentRadiusCells = 250;
constexpr double kMaxAgentHeightCells = 8000;

// From 1e9 on it switches to three significant digits, such as 1.5e+12, so that huge counts stay
// short and fit the buffer.
std::string Count(double n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, n < 1e9 ? "%.0f" : "%.3g", n);
  return buf;
}

// Counts in double because widely scattered geometry can need more tiles than an int holds. It has
// to run before Bake turns the same sizes into ints.
bool CheckBakeSize(const NavMeshSurface& s, const Geometry& g) {
  auto refuse = [&](const std::string& why) {
    Log::Error("NavMeshSurface '" + s.name() + "': " + why + "; no navigation mesh was baked");
    return false;
  };
  // The bounds can't show a NaN, since std::min and std::max keep the old value when compared with
  // one, so the vertices themselves are tested.
  for (float v : g.verts)
    if (!std::isfinite(v)) return refuse("the geometry is not finite");
  // These clamps must match the ones in Bake, or the check measures another grid. With cells of
  // 0.25 and 48 cells to a tile, a side is 12 units, and an area of 100 x 50 takes 9 x 5 tiles.
  const double cs = std::max(0.01f, s.cellSize);
  const double tileSide = cs * std::clamp(s.tileSize, 8, 240);
  const double tilesX = std::ceil((double(g.bmax[0]) - g.bmin[0]) / tileSide);
  const double tilesZ = std::ceil((double(g.bmax[2]) - g.bmin[2]) / tileSide);
  if (tilesX * tilesZ > kMaxBakeTiles)
    return refuse("the walkable geometry spans " + Count(tilesX) + " x " + Count(tilesZ) +
                  " tiles, more than the " + std::to_string(static_cast<int>(kMaxBakeTiles)) +
                  " a mesh holds (a larger cellSize or tileSize, or smaller geometry, fits)");
  // Written as a negated <= so that a NaN radius or height is refused too.
  if (!(s.agentRadius / cs <= kMaxAgentRadiusCells) ||
      !(s.agentHeight / std::max(0.01f, s.cellHeight) <= kMaxAgentHeightCells))
    return refuse("the agent is too large for the cells (agentRadius " + std::to_string(s.agentRadius) +
                  " for cellSize " + std::to_string(s.cellSize) + ", agentHeight " +
                  std::to_string(s.agentHeight) + " for cellHeight " + std::to_string(s.cellHeight) + ")");
  return true;
}

}  // namespace

BakedNavMesh::BakedNavMesh() = default;
BakedNavMesh::~BakedNavMesh() = default;

std::unique_ptr<BakedNavMesh> NavMeshBaker::Bake(const NavMeshSurface& s) {
  Geometry g;
  Scene* scene = s.gameObject()->scene();
  if (scene)
    for (Transform* root : scene->roots()) Collect(root->gameObject(), s, g);
  // Comes before the size check because without geometry the bounds are still inverted and measure
  // nothing.
  if (std::find(g.areas.begin(), g.areas.end(), RC_WALKABLE_AREA) == g.areas.end()) {
    Log::Error("NavMeshSurface '" + s.name() + "': no walkable geometry to bake a navigation mesh from");
    return nullptr;
  }
  if (!CheckBakeSize(s, g)) return nullptr;
  auto baked = std::make_unique<BakedNavMesh>();
  // The tile cache keeps plain pointers to these three helpers, so they are stored with it and
  // must live as long as it does.
  baked->alloc = std::make_unique<dtTileCacheAlloc>();
  baked->compressor = std::make_unique<PlainCompressor>();
  baked->meshProcess = std::make_unique<WalkableFlags>();
  baked->agentRadius = s.agentRadius;
  const float cs = std::max(0.01f, s.cellSize), ch = std::max(0.01f, s.cellHeight);
  // The upper limit of 240 also keeps a layer's width and height within the single bytes of the
  // tile header.
  const int tileSize = std::clamp(s.tileSize, 8, 240);
  // Only the height range is widened. Tile counts come from x and z, so the size check still
  // holds.
  g.bmin[1] -= 1.0f;
  g.bmax[1] += s.agentHeight;
  int gw = 0, gh = 0;
  rcCalcGridSize(g.bmin, g.bmax, cs, &gw, &gh);
  // Rounds up, so a partly covered tile counts: 100 cells at 48 per tile give 147 / 48 = 3.
  const int tw = (gw + tileSize - 1) / tileSize, th = (gh + tileSize - 1) / tileSize;

  rcConfig cfg{};
  cfg.cs = cs;
  cfg.ch = ch;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so the cells never promise the agent more
  // than it can do. With ch = 0.25, a height of 1.6 becomes 7 cells and a climb of 0.4 becomes 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8;
  cfg.mergeRegionArea = 20;
  cfg.maxVertsPerPoly = 6;
  cfg.tileSize = tileSize;
  // Each tile is voxelized with a margin of its neighbours' geometry, so that erosion at its edge
  // sees what lies beyond. A radius of 2 cells gives a border of 5 and a 48-cell tile a width of
  // 58.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = tileSize + cfg.borderSize * 2;
  cfg.height = tileSize + cfg.borderSize * 2;

  dtTileCacheParams tcp{};
  rcVcopy(tcp.orig, g.bmin);
  tcp.cs = cs;
  tcp.ch = ch;
  tcp.width = tileSize;
  tcp.height = tileSize;
  // The tile cache takes these in world units, unlike cfg above, which counts in cells.
  tcp.walkableHeight = s.agentHeight;
  tcp.walkableRadius = s.agentRadius;
  tcp.walkableClimb = s.agentMaxClimb;
  tcp.maxSimplificationError = cfg.maxSimplificationError;
  tcp.maxTiles = tw * th * kLayersPerTile;
  tcp.maxObstacles = 1024;

  baked->tileCache.reset(dtAllocTileCache());
  dtTileCache* tileCache = baked->tileCache.get();
  if (!tileCache || dtStatusFailed(tileCache->init(&tcp, baked->alloc.get(), baked->compressor.get(),
                                                   baked->meshProcess.get()))) {
    Log::Error("Navigation mesh: the tile cache could not be made");
    return nullptr;
  }
  // Tile and polygon numbers share 22 bits of Detour's 32-bit polygon reference. 45 tiles with 4
  // layers need 180 slots, rounded up to 256, or 8 bits; the other 14 allow 16384 polygons per
  // tile.
  unsigned tileBits = std::min(Log2(NextPow2(static_cast<unsigned>(tw * th * kLayersPerTile))), 14u);
  dtNavMeshParams nmp{};
  rcVcopy(nmp.orig, g.bmin);
  nmp.tileWidth = static_cast<float>(tileSize) * cs;
  nmp.tileHeight = static_cast<float>(tileSize) * cs;
  nmp.maxTiles = 1 << tileBits;
  nmp.maxPolys = 1 << (22 - tileBits);
  baked->navMesh.reset(dtAllocNavMesh());
  dtNavMesh* navMesh = baked->navMesh.get();
  if (!navMesh || dtStatusFailed(navMesh->init(&nmp))) {
    Log::Error("Navigation mesh: the tiled mesh could not be made");
    return nullptr;
  }

  rcContext ctx(false);
  const int nverts = static_cast<int>(g.verts.size() / 3), ntris = static_cast<int>(g.areas.size());
  for (int ty = 0; ty < th; ++ty) {
    for (int tx = 0; tx < tw; ++tx) {
      rcConfig tc = cfg;
      // The tile's own area grown by the border on each side. With 48 cells and a border of 5,
      // tile 1 runs from cell 43 to cell 101, which is the 58 cells of tc.width.
      tc.bmin[0] = g.bmin[0] + static_cast<float>(tx * tileSize - cfg.borderSize) * cs;
      tc.bmin[1] = g.bmin[1];
      tc.bmin[2] = g.bmin[2] + static_cast<float>(ty * tileSize - cfg.borderSize) * cs;
      tc.bmax[0] = g.bmin[0] + static_cast<float>((tx + 1) * tileSize + cfg.borderSize) * cs;
      tc.bmax[1] = g.bmax[1];
      tc.bmax[2] = g.bmin[2] + static_cast<float>((ty + 1) * tileSize + cfg.borderSize) * cs;
      RecastPtr<rcHeightfield> hf(rcAllocHeightfield());
      RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
      RecastPtr<rcHeightfieldLayerSet> lset(rcAllocHeightfieldLayerSet());
      // The chain stops at the first failure, so no later call works on a field that wasn't
      // allocated or filled.
      bool ok = hf && chf && lset &&
                rcCreateHeightfield(&ctx, *hf, tc.width, tc.height, tc.bmin, tc.bmax, cs, ch) &&
                rcRasterizeTriangles(&ctx, g.verts.data(), nverts, g.tris.data(), g.areas.data(), ntris, *hf,
                                     tc.walkableClimb);
      if (ok) {
        // This filter can make spans walkable again, so it runs before the two that only take
        // walkable spans away.
        rcFilterLowHangingWalkableObstacles(&ctx, tc.walkableClimb, *hf);
        rcFilterLedgeSpans(&ctx, tc.walkableHeight, tc.walkableClimb, *hf);
        rcFilterWalkableLowHeightSpans(&ctx, tc.walkableHeight, *hf);
        // Erosion must come before the layers are built: it pulls the walkable area in by the
        // agent's radius, so a path for its centre keeps its sides off the walls.
        ok = rcBuildCompactHeightfield(&ctx, tc.walkableHeight, tc.walkableClimb, *hf, *chf) &&
             rcErodeWalkableArea(&ctx, tc.walkableRadius, *chf) &&
             rcBuildHeightfieldLayers(&ctx, *chf, tc.borderSize, tc.walkableHeight, *lset);
      }
      // A tile with nothing walkable has no layers, skips this loop and does not count as a
      // failure.
      for (int i = 0; ok && i < lset->nlayers && i < kLayersPerTile; ++i) {
        const rcHeightfieldLayer& layer = lset->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        header.tlayer = i;
        rcVcopy(header.bmin, layer.bmin);
        rcVcopy(header.bmax, layer.bmax);
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(baked->compressor.get(), &header, layer.heights, layer.areas,
                                                 layer.cons, &data, &size))) {
          ok = false;
          break;
        }
        // The tile cache frees the data once it holds it; until then it is ours.
        RecastPtr<unsigned char> owned(data);
        // If this fails, owned still holds the buffer and frees it. After success the cache frees
        // it, so release() prevents a double free.
        if (dtStatusFailed(tileCache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
          ok = false;
        else
          owned.release();
      }
      if (!ok) {
        Log::Error("Navigation mesh: tile " + std::to_string(tx) + "," + std::to_string(ty) +
                   " could not be baked");
        return nullptr;
      }
      // Builds from the layers the cache holds for this tile, so it must follow the loop that adds
      // them.
      tileCache->buildNavMeshTilesAt(tx, ty, navMesh);
    }
  }

  return baked;
}

}  // namespace engine
