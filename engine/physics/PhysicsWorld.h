#pragma once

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
  // Calls fn(Collider*, const Shape&, PhysicsBody*) for every collider whose bounds may touch `area`.
  template <class F>
  void Query(const Bounds& area, F&& fn);

  std::size_t colliderCount() const { return colliders_.size(); }
  std::size_t contactCount() const { return contacts_.size(); }

 private:
  struct Entry {
    Collider* collider;
    Shape shape;
    Bounds bounds;
    PhysicsBody* body;
  };
  struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
  };
  using Key = std::pair<std::int64_t, std::int64_t>;

  void Rebuild();
  void EnsureFresh();
  void CollectCandidates(const Bounds& area, std::vector<int>& out);
  static Key KeyOf(Collider* a, Collider* b);
  static void Deliver(Collider* self, Collider* other, bool enter);
  static void Notify(Collider* a, Collider* b, bool enter);

  Engine& engine_;
  int hook_ = 0;
  std::vector<Collider*> colliders_;
  std::vector<Entry> entries_;
  std::vector<std::pair<std::int64_t, int>> cells_;  // sorted by cell
  std::vector<int> oversized_;
  std::vector<unsigned> seen_;
  unsigned stamp_ = 0;
  bool dirty_ = true;
  int builtFrame_ = -1;
  std::map<Key, Contact> contacts_;
};

template <class F>
void PhysicsWorld::Query(const Bounds& area, F&& fn) {
  EnsureFresh();
  std::vector<int> found;
  CollectCandidates(area, found);
  for (int i : found) {
    const Entry& e = entries_[static_cast<std::size_t>(i)];
    if (e.collider->IsAlive() && e.bounds.Intersects(area)) fn(e.collider, e.shape, e.body);
  }
}

}  // namespace engine
