#include "engine/navigation/NavigationWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

constexpr unsigned short kWalkFlag = 1;
constexpr int kLayersPerTile = 4;
// Steering slows to a crawl as the goal nears (and a goal on the mesh's rim can't quite be
// reached); this close counts as there.
constexpr float kArrivalDistance = 0.05f;

// Tiles are kept uncompressed: the shop is small and the copy is all the work there is.
struct PlainCompressor : dtTileCacheCompressor {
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

struct Geometry {
  std::vector<float> verts;
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  float bmin[3] = {1e30f, 1e30f, 1e30f};
  float bmax[3] = {-1e30f, -1e30f, -1e30f};

  void AddBox(Vector3 c, Quaternion r, Vector3 h, bool walkable, float minUpY) {
    int base = static_cast<int>(verts.size() / 3);
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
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
        areas.push_back(walkable && n.y > minUpY ? RC_WALKABLE_AREA : RC_NULL_AREA);
      }
    }
  }
};

void Collect(GameObject* go, const NavMeshSurface& s, Geometry& g) {
  if (!go->activeInHierarchy()) return;
  for (auto& comp : go->components()) {
    auto* c = dynamic_cast<Collider*>(comp.get());
    if (!c || !c->IsAlive() || !c->enabled() || c->isTrigger || c->attachedBody()) continue;
    if (!LayerMask::Contains(s.layerMask, go->layer())) continue;
    auto* mod = go->GetComponentInParent<NavMeshModifier>();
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

unsigned NextPow2(unsigned v) {
  unsigned p = 1;
  while (p < v) p <<= 1;
  return p;
}
unsigned Log2(unsigned v) {
  unsigned r = 0;
  while (v >>= 1) ++r;
  return r;
}

void ToArray(Vector3 v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}
Vector3 FromArray(const float* p) {
  return {p[0], p[1], p[2]};
}

// The whole mesh has to fit the tiled mesh's tile slots (14 bits, each tile with its layers);
// a tile's border is eroded through byte-sized distances, and spans count their height in 13
// bits. Sizes past these would not bake anyway, after minutes of work or an allocation the
// machine can't give.
constexpr double kMaxBakeTiles = double(1 << 14) / kLayersPerTile;
constexpr double kMaxAgentRadiusCells = 250;
constexpr double kMaxAgentHeightCells = 8000;

std::string Count(double n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, n < 1e9 ? "%.0f" : "%.3g", n);
  return buf;
}

bool CheckBakeSize(const NavMeshSurface& s, const Geometry& g) {
  auto refuse = [&](const std::string& why) {
    Log::Error("NavMeshSurface '" + s.name() + "': " + why + "; no navigation mesh was baked");
    return false;
  };
  for (float v : g.verts)
    if (!std::isfinite(v)) return refuse("the geometry is not finite");
  const double cs = std::max(0.01f, s.cellSize);
  const double tileSide = cs * std::clamp(s.tileSize, 8, 240);
  const double tilesX = std::ceil((double(g.bmax[0]) - g.bmin[0]) / tileSide);
  const double tilesZ = std::ceil((double(g.bmax[2]) - g.bmin[2]) / tileSide);
  if (tilesX * tilesZ > kMaxBakeTiles)
    return refuse("the walkable geometry spans " + Count(tilesX) + " x " + Count(tilesZ) +
                  " tiles, more than the " + std::to_string(static_cast<int>(kMaxBakeTiles)) +
                  " a mesh holds (a larger cellSize or tileSize, or smaller geometry, fits)");
  if (!(s.agentRadius / cs <= kMaxAgentRadiusCells) ||
      !(s.agentHeight / std::max(0.01f, s.cellHeight) <= kMaxAgentHeightCells))
    return refuse("the agent is too large for the cells (agentRadius " + std::to_string(s.agentRadius) +
                  " for cellSize " + std::to_string(s.cellSize) + ", agentHeight " +
                  std::to_string(s.agentHeight) + " for cellHeight " + std::to_string(s.cellHeight) + ")");
  return true;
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
  dtFreeCrowd(crowd_);
  dtFreeNavMeshQuery(query_);
  dtFreeTileCache(tileCache_);
  dtFreeNavMesh(navMesh_);
  crowd_ = nullptr;
  query_ = nullptr;
  tileCache_ = nullptr;
  navMesh_ = nullptr;
  crowdCapacity_ = 0;
}

bool NavigationWorld::Bake(const NavMeshSurface& s) {
  Geometry g;
  Scene* scene = s.gameObject()->scene();
  if (scene)
    for (Transform* root : scene->roots()) Collect(root->gameObject(), s, g);
  if (std::find(g.areas.begin(), g.areas.end(), RC_WALKABLE_AREA) == g.areas.end()) {
    Log::Error("NavMeshSurface '" + s.name() + "': no walkable geometry to bake a navigation mesh from");
    return false;
  }
  if (!CheckBakeSize(s, g)) return false;
  Clear();
  if (!alloc_) {
    alloc_ = std::make_unique<dtTileCacheAlloc>();
    compressor_ = std::make_unique<PlainCompressor>();
    meshProcess_ = std::make_unique<WalkableFlags>();
  }
  agentRadius_ = s.agentRadius;
  const float cs = std::max(0.01f, s.cellSize), ch = std::max(0.01f, s.cellHeight);
  const int tileSize = std::clamp(s.tileSize, 8, 240);
  g.bmin[1] -= 1.0f;
  g.bmax[1] += s.agentHeight;
  int gw = 0, gh = 0;
  rcCalcGridSize(g.bmin, g.bmax, cs, &gw, &gh);
  const int tw = (gw + tileSize - 1) / tileSize, th = (gh + tileSize - 1) / tileSize;

  rcConfig cfg{};
  cfg.cs = cs;
  cfg.ch = ch;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8;
  cfg.mergeRegionArea = 20;
  cfg.maxVertsPerPoly = 6;
  cfg.tileSize = tileSize;
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = tileSize + cfg.borderSize * 2;
  cfg.height = tileSize + cfg.borderSize * 2;

  dtTileCacheParams tcp{};
  rcVcopy(tcp.orig, g.bmin);
  tcp.cs = cs;
  tcp.ch = ch;
  tcp.width = tileSize;
  tcp.height = tileSize;
  tcp.walkableHeight = s.agentHeight;
  tcp.walkableRadius = s.agentRadius;
  tcp.walkableClimb = s.agentMaxClimb;
  tcp.maxSimplificationError = cfg.maxSimplificationError;
  tcp.maxTiles = tw * th * kLayersPerTile;
  tcp.maxObstacles = 1024;

  tileCache_ = dtAllocTileCache();
  if (!tileCache_ ||
      dtStatusFailed(tileCache_->init(&tcp, alloc_.get(), compressor_.get(), meshProcess_.get()))) {
    Log::Error("Navigation mesh: the tile cache could not be made");
    Clear();
    return false;
  }
  unsigned tileBits = std::min(Log2(NextPow2(static_cast<unsigned>(tw * th * kLayersPerTile))), 14u);
  dtNavMeshParams nmp{};
  rcVcopy(nmp.orig, g.bmin);
  nmp.tileWidth = static_cast<float>(tileSize) * cs;
  nmp.tileHeight = static_cast<float>(tileSize) * cs;
  nmp.maxTiles = 1 << tileBits;
  nmp.maxPolys = 1 << (22 - tileBits);
  navMesh_ = dtAllocNavMesh();
  if (!navMesh_ || dtStatusFailed(navMesh_->init(&nmp))) {
    Log::Error("Navigation mesh: the tiled mesh could not be made");
    Clear();
    return false;
  }

  rcContext ctx(false);
  const int nverts = static_cast<int>(g.verts.size() / 3), ntris = static_cast<int>(g.areas.size());
  for (int ty = 0; ty < th; ++ty) {
    for (int tx = 0; tx < tw; ++tx) {
      rcConfig tc = cfg;
      tc.bmin[0] = g.bmin[0] + static_cast<float>(tx * tileSize - cfg.borderSize) * cs;
      tc.bmin[1] = g.bmin[1];
      tc.bmin[2] = g.bmin[2] + static_cast<float>(ty * tileSize - cfg.borderSize) * cs;
      tc.bmax[0] = g.bmin[0] + static_cast<float>((tx + 1) * tileSize + cfg.borderSize) * cs;
      tc.bmax[1] = g.bmax[1];
      tc.bmax[2] = g.bmin[2] + static_cast<float>((ty + 1) * tileSize + cfg.borderSize) * cs;
      rcHeightfield* hf = rcAllocHeightfield();
      rcCompactHeightfield* chf = rcAllocCompactHeightfield();
      rcHeightfieldLayerSet* lset = rcAllocHeightfieldLayerSet();
      bool ok = hf && chf && lset &&
                rcCreateHeightfield(&ctx, *hf, tc.width, tc.height, tc.bmin, tc.bmax, cs, ch) &&
                rcRasterizeTriangles(&ctx, g.verts.data(), nverts, g.tris.data(), g.areas.data(), ntris, *hf,
                                     tc.walkableClimb);
      if (ok) {
        rcFilterLowHangingWalkableObstacles(&ctx, tc.walkableClimb, *hf);
        rcFilterLedgeSpans(&ctx, tc.walkableHeight, tc.walkableClimb, *hf);
        rcFilterWalkableLowHeightSpans(&ctx, tc.walkableHeight, *hf);
        ok = rcBuildCompactHeightfield(&ctx, tc.walkableHeight, tc.walkableClimb, *hf, *chf) &&
             rcErodeWalkableArea(&ctx, tc.walkableRadius, *chf) &&
             rcBuildHeightfieldLayers(&ctx, *chf, tc.borderSize, tc.walkableHeight, *lset);
      }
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
        if (dtStatusFailed(dtBuildTileCacheLayer(compressor_.get(), &header, layer.heights, layer.areas,
                                                 layer.cons, &data, &size))) {
          ok = false;
          break;
        }
        if (dtStatusFailed(tileCache_->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
          dtFree(data);
          ok = false;
        }
      }
      rcFreeHeightfieldLayerSet(lset);
      rcFreeCompactHeightfield(chf);
      rcFreeHeightField(hf);
      if (!ok) {
        Log::Error("Navigation mesh: tile " + std::to_string(tx) + "," + std::to_string(ty) +
                   " could not be baked");
        Clear();
        return false;
      }
      tileCache_->buildNavMeshTilesAt(tx, ty, navMesh_);
    }
  }

  query_ = dtAllocNavMeshQuery();
  if (!query_ || dtStatusFailed(query_->init(navMesh_, 4096))) {
    Log::Error("Navigation mesh: the query could not be made");
    Clear();
    return false;
  }
  maxAgentRadius_ = std::max(2.0f, s.agentRadius * 2.0f);
  EnsureCrowdCapacity();
  // Agents already in the world walk on the new mesh, towards what they were heading for.
  for (NavMeshAgent* a : agents_)
    if (a->hasPath_) a->requestPending_ = true;
  return true;
}

void NavigationWorld::EnsureCrowdCapacity() {
  if (!navMesh_) return;
  int need = std::max(64, static_cast<int>(agents_.size()));
  if (crowd_ && need <= crowdCapacity_) return;
  int capacity = crowdCapacity_ ? crowdCapacity_ : 64;
  while (capacity < need) capacity *= 2;
  for (NavMeshAgent* a : agents_) {
    if (a->crowdIndex_ >= 0 && a->hasPath_) a->requestPending_ = true;
    a->crowdIndex_ = -1;
  }
  dtFreeCrowd(crowd_);
  crowd_ = dtAllocCrowd();
  if (!crowd_ || !crowd_->init(capacity, maxAgentRadius_, navMesh_)) {
    Log::Error("Navigation mesh: the crowd could not be made");
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    crowdCapacity_ = 0;
    return;
  }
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
Vector3 NavigationWorld::OnGround(Vector3 p) const {
  auto* physics = engine_.FindSystem<PhysicsWorld>();
  if (!physics) return p;
  const float up = 0.5f;
  Ray down(p + Vector3{0, up, 0}, Vector3::down());
  Bounds area{p - Vector3{0.01f, up, 0.01f}, p + Vector3{0.01f, up, 0.01f}};
  float nearest = std::numeric_limits<float>::infinity();
  physics->Query(area, [&](Collider* c, const Shape& shape, PhysicsBody* body) {
    if (body || c->isTrigger) return;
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
  p.obstacleAvoidanceType = 3;
  p.queryFilterType = 0;
  return p;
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
  if (o.carvedRef_ && tileCache_) tileCache_->removeObstacle(o.carvedRef_);
  o.carvedRef_ = 0;
  o.carvedUpToDate_ = false;
}

void NavigationWorld::ReconcileObstacles() {
  if (!tileCache_) return;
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
      st = tileCache_->addBoxObstacle(pos, he, -yaw, &ref);
    } else {
      float r = std::fabs(o->radius) * std::max(std::fabs(s.x), std::fabs(s.z)) + agentRadius_;
      float h = std::fabs(o->height * s.y);
      ToArray(c - Vector3{0, h * 0.5f, 0}, pos);
      st = tileCache_->addObstacle(pos, r, h, &ref);
    }
    if (dtStatusFailed(st)) continue;  // the request queue is full: try again next frame
    o->carvedRef_ = ref;
    o->carvedAt_ = at;
    o->carvedUpToDate_ = false;
  }
}

void NavigationWorld::Update(float dt) {
  if (!navMesh_) {
    for (NavMeshAgent* a : agents_)
      if (a->isActiveAndEnabled()) PlaceAgent(*a);
    return;
  }
  ReconcileObstacles();
  bool upToDate = false;
  for (int i = 0; i < 32 && !upToDate; ++i)
    if (dtStatusFailed(tileCache_->update(dt, navMesh_, &upToDate))) break;
  if (upToDate)
    for (NavMeshObstacle* o : obstacles_)
      if (o->carvedRef_) o->carvedUpToDate_ = true;
  if (!crowd_) return;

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
    dtCrowdAgentParams params = ParamsOf(*a);
    crowd_->updateAgentParameters(a->crowdIndex_, &params);
  }
  if (dt > 0.0f) crowd_->update(dt, nullptr);

  for (NavMeshAgent* a : agents_) {
    if (a->crowdIndex_ < 0) continue;
    const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
    Vector3 p = OnGround(FromArray(ag->npos));
    a->transform()->SetPosition(p);
    a->lastPosition_ = p;
    Vector3 v = FromArray(ag->vel);
    if (a->updateRotation && dt > 0.0f && v.x * v.x + v.z * v.z > 0.01f) {
      Quaternion want = Quaternion::LookRotation({v.x, 0.0f, v.z});
      a->transform()->SetRotation(
          Quaternion::RotateTowards(a->transform()->rotation(), want, a->angularSpeed * dt));
    }
    if (a->hasPath_ && !a->arrived_ && !a->isStopped_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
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
