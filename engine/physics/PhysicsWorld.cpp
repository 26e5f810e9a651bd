#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

namespace {
constexpr float kCellSize = 4.0f;
// A collider spanning more cells than this (the shop floor) is checked against everything.
constexpr long kMaxCells = 256;

int CellOf(float v) {
  return static_cast<int>(std::floor(v / kCellSize));
}
std::int64_t CellKey(int x, int z) {
  return (static_cast<std::int64_t>(x) << 32) | static_cast<std::int64_t>(static_cast<std::uint32_t>(z));
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(FramePhase::FixedStep, [this] { FixedStep(); });
}

PhysicsWorld::~PhysicsWorld() {
  engine_.RemoveHook(hook_);
  for (Collider* c : colliders_) c->inWorld_ = false;
}

void PhysicsWorld::Register(Collider* c) {
  if (c->inWorld_) return;
  c->inWorld_ = true;
  colliders_.push_back(c);
  dirty_ = true;
}

void PhysicsWorld::Unregister(Collider* c) {
  if (!c->inWorld_) return;
  c->inWorld_ = false;
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
  dirty_ = true;
  // Its contacts end now: after this the collider may be gone.
  std::vector<Contact> ended;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->second.a.get() == c || it->second.b.get() == c) {
      ended.push_back(it->second);
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& contact : ended)
    if (contact.a && contact.b) Notify(contact.a.get(), contact.b.get(), false);
}

PhysicsWorld::Key PhysicsWorld::KeyOf(Collider* a, Collider* b) {
  auto ia = a->GetInstanceID(), ib = b->GetInstanceID();
  return ia < ib ? Key{ia, ib} : Key{ib, ia};
}

void PhysicsWorld::Rebuild() {
  entries_.clear();
  cells_.clear();
  oversized_.clear();
  entries_.reserve(colliders_.size());
  for (Collider* c : colliders_) {
    Entry e{c, c->worldShape(), {}, c->attachedBody()};
    e.bounds = e.shape.bounds();
    entries_.push_back(e);
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Bounds& b = entries_[i].bounds;
    int x0 = CellOf(b.min.x), x1 = CellOf(b.max.x), z0 = CellOf(b.min.z), z1 = CellOf(b.max.z);
    if (static_cast<long>(x1 - x0 + 1) * static_cast<long>(z1 - z0 + 1) > kMaxCells) {
      oversized_.push_back(static_cast<int>(i));
      continue;
    }
    for (int x = x0; x <= x1; ++x)
      for (int z = z0; z <= z1; ++z) cells_.emplace_back(CellKey(x, z), static_cast<int>(i));
  }
  std::sort(cells_.begin(), cells_.end());
  seen_.assign(entries_.size(), 0);
  stamp_ = 0;
  dirty_ = false;
  builtFrame_ = Time::frameCount;
}

void PhysicsWorld::EnsureFresh() {
  if (dirty_ || builtFrame_ != Time::frameCount) Rebuild();
}

void PhysicsWorld::CollectCandidates(const Bounds& area, std::vector<int>& out) {
  if (++stamp_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    stamp_ = 1;
  }
  auto add = [&](int i) {
    auto& s = seen_[static_cast<std::size_t>(i)];
    if (s == stamp_) return;
    s = stamp_;
    out.push_back(i);
  };
  for (int i : oversized_) add(i);
  int x0 = CellOf(area.min.x), x1 = CellOf(area.max.x), z0 = CellOf(area.min.z), z1 = CellOf(area.max.z);
  for (int x = x0; x <= x1; ++x)
    for (int z = z0; z <= z1; ++z) {
      auto key = CellKey(x, z);
      auto it = std::lower_bound(cells_.begin(), cells_.end(), std::pair<std::int64_t, int>{key, -1});
      for (; it != cells_.end() && it->first == key; ++it) add(it->second);
    }
}

void PhysicsWorld::FixedStep() {
  Rebuild();
  std::vector<std::pair<Key, Contact>> now;
  std::vector<int> found;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (!e.body) continue;
    found.clear();
    CollectCandidates(e.bounds, found);
    for (int j : found) {
      const Entry& o = entries_[static_cast<std::size_t>(j)];
      if (o.collider == e.collider || (!e.collider->isTrigger && !o.collider->isTrigger)) continue;
      if (o.body == e.body) continue;
      // Two moving bodies meet from both sides; count the pair once.
      if (o.body && static_cast<std::size_t>(j) < i) continue;
      if (!e.bounds.Intersects(o.bounds) || !Shape::Overlap(e.shape, o.shape)) continue;
      now.push_back(
          {KeyOf(e.collider, o.collider), Contact{Ref<Collider>(e.collider), Ref<Collider>(o.collider)}});
    }
  }
  std::sort(now.begin(), now.end(), [](auto& x, auto& y) { return x.first < y.first; });
  now.erase(std::unique(now.begin(), now.end(), [](auto& x, auto& y) { return x.first == y.first; }),
            now.end());

  // Ended contacts, then new ones. Callbacks may disable or destroy colliders, so each
  // contact is checked again right before it is reported.
  std::vector<Key> gone;
  for (auto& [key, contact] : contacts_)
    if (!std::binary_search(now.begin(), now.end(), std::pair<Key, Contact>{key, {}},
                            [](auto& x, auto& y) { return x.first < y.first; }))
      gone.push_back(key);
  for (const Key& key : gone) {
    auto it = contacts_.find(key);
    if (it == contacts_.end()) continue;
    Contact c = it->second;
    contacts_.erase(it);
    if (c.a && c.b) Notify(c.a.get(), c.b.get(), false);
  }
  for (auto& [key, contact] : now) {
    if (contacts_.count(key)) continue;
    Collider* a = contact.a.get();
    Collider* b = contact.b.get();
    if (!a || !b || !a->inWorld_ || !b->inWorld_) continue;
    contacts_.emplace(key, contact);
    Notify(a, b, true);
  }
}

void PhysicsWorld::Notify(Collider* a, Collider* b, bool enter) {
  // The trigger's own object hears first, then the body that came in.
  if (!a->isTrigger && b->isTrigger)
    std::swap(a, b);
  else if (a->isTrigger && b->isTrigger && a->attachedBody() && !b->attachedBody())
    std::swap(a, b);
  Ref<Collider> ra(a), rb(b);
  Deliver(a, b, enter);
  if (ra && rb) Deliver(b, a, enter);
}

void PhysicsWorld::Deliver(Collider* self, Collider* other, bool enter) {
  std::vector<GameObject*> targets{self->gameObject()};
  if (auto* body = dynamic_cast<Component*>(self->attachedBody());
      body && body->gameObject() != self->gameObject())
    targets.push_back(body->gameObject());
  Ref<Collider> otherRef(other);
  for (GameObject* go : targets) {
    if (!go->IsAlive() || !go->activeInHierarchy()) continue;
    // Trigger messages reach disabled behaviours too, so one can switch itself on in response.
    std::vector<Ref<Behaviour>> behaviours;
    for (auto& c : go->components())
      if (auto* bh = dynamic_cast<Behaviour*>(c.get()); bh && bh->IsAlive()) behaviours.emplace_back(bh);
    for (auto& bh : behaviours) {
      if (!bh || !otherRef) continue;
      try {
        if (enter)
          bh->OnTriggerEnter(otherRef.get());
        else
          bh->OnTriggerExit(otherRef.get());
      } catch (const std::exception& e) {
        Log::Error(e.what());
      }
    }
  }
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 bool hitTriggers) const {
  std::vector<RaycastHit> hits;
  for (Collider* c : colliders_) {
    if (!c->IsAlive() || (c->isTrigger && !hitTriggers)) continue;
    if (!LayerMask::Contains(layerMask, c->gameObject()->layer())) continue;
    RaycastHit hit;
    if (c->Raycast(ray, hit, maxDistance)) hits.push_back(hit);
  }
  std::stable_sort(hits.begin(), hits.end(), [](auto& x, auto& y) { return x.distance < y.distance; });
  return hits;
}

}  // namespace engine
