#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// The colliders of one engine. Each fixed step it finds which moving bodies overlap which
// triggers and tells the behaviours of both objects about contacts that began or ended.
// A grid over the floor plane keeps the search near linear in the number of colliders.
class PhysicsWorld : public EngineSystem {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  void Register(Collider* c);
  // Ends the collider's contacts (telling both sides) and forgets it.
  void Unregister(Collider* c);

  void FixedStep();

  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                     bool hitTriggers) const;
  // Calls fn(Collider*, const Shape&) for every solid collider without a moving body (floors,
  // walls, shelves) whose bounds may touch `area`.
  template <class F>
  void QuerySolids(const Bounds& area, F&& fn);

  std::size_t colliderCount() const { return colliders_.size(); }
  std::size_t contactCount() const { return contacts_.size(); }

 private:
  struct Entry {
    Collider* collider;
    Shape shape;
    Bounds bounds;
    PhysicsBody* body;
    bool trigger;
  };
  struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
  };
  // What an entry's shape was made from; the same inputs make the same shape. The transform's
  // world version stands for its pose and its whole parent chain.
  struct ShapeInputs {
    std::int64_t collider = 0;  // instance id: never reused, unlike an address
    const Transform* transform = nullptr;
    std::uint64_t worldVersion = 0;
    Vector3 center;
    float fields[4] = {};
    bool known = false;
    bool operator==(const ShapeInputs&) const = default;
  };
  using Key = std::pair<std::int64_t, std::int64_t>;

  // Entries by the floor-plane cells their bounds cover, in one flat table over the cells in
  // use. Colliders spanning very many cells (the shop floor) are kept aside and always visited.
  class CellGrid {
   public:
    template <class Take>
    void Build(const std::vector<Entry>& entries, Take&& take);
    // Calls fn(entry index) for every entry in a cell `area` touches; an entry may come more
    // than once.
    template <class F>
    void Visit(const Bounds& area, F&& fn) const;

   private:
    struct Span {
      int entry, x0, x1, z0, z1;
    };
    int x0_ = 0, z0_ = 0, width_ = 0, depth_ = 0;
    std::vector<int> first_;  // per cell, where its entries start in items_
    std::vector<int> items_;
    std::vector<int> next_;  // while filling: per cell, where its next entry goes
    std::vector<int> oversized_;
    std::vector<Span> spans_;
  };

  void Rebuild();
  void EnsureFresh();
  void BeginVisit();
  bool FirstVisit(int i);
  static Key KeyOf(Collider* a, Collider* b);
  static void Deliver(Collider* self, Collider* other, bool enter);
  static void Notify(Collider* a, Collider* b, bool enter);

  Engine& engine_;
  int hook_ = 0;
  std::vector<Collider*> colliders_;
  std::vector<Entry> entries_;
  std::vector<ShapeInputs> inputs_;  // by entry
  std::vector<int> bodies_;          // entries with a moving body
  // Most colliders never move: their cells are kept until one of them moves, changes size or
  // kind, or the set of colliders changes. The moving bodies are sorted into cells each time.
  CellGrid still_;
  CellGrid solids_;
  CellGrid moving_;
  std::vector<unsigned> seen_;
  unsigned stamp_ = 0;
  bool dirty_ = true;
  int builtFrame_ = -1;
  std::map<Key, Contact> contacts_;
};

namespace physics_detail {
constexpr float kCellSize = 4.0f;
// A cell coordinate, kept within a range any int holds whatever the position.
inline int CellOf(float v) {
  float c = std::floor(v / kCellSize);
  if (!(c > -1e6f)) return -1000000;
  if (!(c < 1e6f)) return 1000000;
  return static_cast<int>(c);
}
}  // namespace physics_detail

template <class F>
void PhysicsWorld::CellGrid::Visit(const Bounds& area, F&& fn) const {
  for (int i : oversized_) fn(i);
  if (width_ == 0) return;
  // Outside the table's window the cells are folded onto its border, as they were filled.
  auto col = [&](float v) { return std::clamp(physics_detail::CellOf(v) - x0_, 0, width_ - 1); };
  auto row = [&](float v) { return std::clamp(physics_detail::CellOf(v) - z0_, 0, depth_ - 1); };
  int cx0 = col(area.min.x), cx1 = col(area.max.x), cz0 = row(area.min.z), cz1 = row(area.max.z);
  for (int x = cx0; x <= cx1; ++x)
    for (int z = cz0; z <= cz1; ++z) {
      auto cell = static_cast<std::size_t>(x * depth_ + z);
      for (int k = first_[cell]; k < first_[cell + 1]; ++k) fn(items_[static_cast<std::size_t>(k)]);
    }
}

template <class F>
void PhysicsWorld::QuerySolids(const Bounds& area, F&& fn) {
  EnsureFresh();
  BeginVisit();
  solids_.Visit(area, [&](int i) {
    if (!FirstVisit(i)) return;
    const Entry& e = entries_[static_cast<std::size_t>(i)];
    // Checked again: a script may have switched it since the cells were made.
    if (e.collider->IsAlive() && !e.collider->isTrigger && e.bounds.Intersects(area)) fn(e.collider, e.shape);
  });
}

}  // namespace engine
