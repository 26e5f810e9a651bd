/*
 * Keeps the world shapes of registered colliders in grids over the floor plane and turns overlaps
 * into trigger enter and exit messages. A fixed step rebuilds the entries, gathers the overlapping
 * pairs around moving bodies, compares them with contacts_ and reports ended contacts before new
 * ones. The grids store indexes into entries_, so the order of the entries matters to them.
 * Messages run script code that may unregister colliders, so contacts_ is updated before each
 * message. Raycasts bypass the grids.
 */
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
using physics_detail::CellOf;
// A collider spanning more cells than this (the shop floor) is checked against everything.
constexpr long kMaxCells = 256;
// The widest table of cells kept; colliders beyond it share its border cells.
constexpr int kMaxSide = 128;

// Exact comparison: the smallest movement counts as a change.
bool SameBounds(const Bounds& a, const Bounds& b) {
  return a.min == b.min && a.max == b.max;
}
}  // namespace

// Lays out the entries that `take` accepts by counting sort. Cell c owns items_ from first_[c] up
// to first_[c + 1], and an entry is listed once in each cell it covers.
template <class Take>
void PhysicsWorld::CellGrid::Build(const std::vector<Entry>& entries, Take&& take) {
  spans_.clear();
  oversized_.clear();
  int minX = 0, maxX = -1, minZ = 0, maxZ = -1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!take(entries[i])) continue;
    const Bounds& b = entries[i].bounds;
    // Both ends are inclusive: with cells of 4, x from -1 to 5 covers cells -1 to 1, three
    // columns.
    Span s{static_cast<int>(i), CellOf(b.min.x), CellOf(b.max.x), CellOf(b.min.z), CellOf(b.max.z)};
    // A span of 16 by 16 cells still goes into the table, 17 by 16 is set aside. Being skipped
    // before the min and max below, a huge floor doesn't stretch the window.
    if (static_cast<long>(s.x1 - s.x0 + 1) * static_cast<long>(s.z1 - s.z0 + 1) > kMaxCells) {
      oversized_.push_back(s.entry);
      continue;
    }
    if (spans_.empty()) {
      minX = s.x0, maxX = s.x1, minZ = s.z0, maxZ = s.z1;
    } else {
      minX = std::min(minX, s.x0), maxX = std::max(maxX, s.x1);
      minZ = std::min(minZ, s.z0), maxZ = std::max(maxZ, s.z1);
    }
    spans_.push_back(s);
  }
  x0_ = minX;
  z0_ = minZ;
  width_ = spans_.empty() ? 0 : std::min(maxX - minX + 1, kMaxSide);
  depth_ = spans_.empty() ? 0 : std::min(maxZ - minZ + 1, kMaxSide);
  first_.assign(static_cast<std::size_t>(width_ * depth_) + 1, 0);
  items_.clear();
  if (spans_.empty()) return;
  auto clampSpan = [&](Span& s) {
    // Cells past the window fold onto its border: with x0_ = -10 and width 128, cell 200 lands in
    // column 127. Visit must fold its area the same way, or such entries would be missed.
    s.x0 = std::clamp(s.x0 - x0_, 0, width_ - 1), s.x1 = std::clamp(s.x1 - x0_, 0, width_ - 1);
    s.z0 = std::clamp(s.z0 - z0_, 0, depth_ - 1), s.z1 = std::clamp(s.z1 - z0_, 0, depth_ - 1);
  };
  // Count per cell, turn the counts into starts, then fill.
  for (Span& s : spans_) {
    clampSpan(s);
    // Each count goes one slot past its cell, which lets the running sum below produce starts
    // directly.
    for (int x = s.x0; x <= s.x1; ++x)
      for (int z = s.z0; z <= s.z1; ++z) ++first_[static_cast<std::size_t>(x * depth_ + z) + 1];
  }
  // Counts of 2, 0 and 3 are held as 0 2 0 3 and become 0 2 2 5; the last value is the total.
  for (std::size_t c = 1; c < first_.size(); ++c) first_[c] += first_[c - 1];
  items_.resize(static_cast<std::size_t>(first_.back()));
  // The fill advances these cursors, leaving the starts in first_ intact.
  next_.assign(first_.begin(), first_.end() - 1);
  for (const Span& s : spans_)
    for (int x = s.x0; x <= s.x1; ++x)
      for (int z = s.z0; z <= s.z1; ++z)
        items_[static_cast<std::size_t>(next_[static_cast<std::size_t>(x * depth_ + z)]++)] = s.entry;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(FramePhase::FixedStep, [this] { FixedStep(); });
}

// The hook captures `this`, so it must go with the world. Clearing the flags lets the colliders
// register with another world, as Register ignores one still marked.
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
  // Contacts are copied out and erased before anyone is told, because a callback may unregister
  // further colliders and change the map during the loop.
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

// The smaller id goes first, so ids 7 and 3 give {3, 7} in either order.
PhysicsWorld::Key PhysicsWorld::KeyOf(Collider* a, Collider* b) {
  auto ia = a->GetInstanceID(), ib = b->GetInstanceID();
  return ia < ib ? Key{ia, ib} : Key{ib, ia};
}

void PhysicsWorld::Rebuild() {
  // The still colliders' cells stay while every entry that had none of a body still has the
  // same bounds and kind; entries line up with colliders_ until the set changes, and then the
  // comparison finds the difference.
  bool stillChanged = entries_.size() != colliders_.size();
  entries_.resize(colliders_.size());
  inputs_.resize(colliders_.size());
  bodies_.clear();
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider* c = colliders_[i];
    Entry& e = entries_[i];
    ShapeInputs& made = inputs_[i];
    PhysicsBody* body = c->attachedBody();
    const bool wasStill = e.collider == c && !e.body;
    // Most colliders stand still: their shape is made again only when what it is made of changed.
    ShapeInputs in;
    if (c->ShapeFields(in.fields)) {
      in.collider = c->GetInstanceID();
      in.transform = c->transform();
      in.worldVersion = in.transform->worldVersion();
      in.center = c->center;
      in.known = true;
    }
    if (!in.known || !(in == made)) {
      e.shape = c->worldShape();
      Bounds b = e.shape.bounds();
      // Compares with the bounds of the previous build, so it must run before they are
      // overwritten.
      if (!body && (!wasStill || !SameBounds(b, e.bounds))) stillChanged = true;
      e.bounds = b;
      made = in;
    }
    // Gaining or losing a body moves a collider between still_ and moving_; switching isTrigger
    // puts a bodiless one in or out of solids_.
    if (!body != wasStill || (!body && e.trigger != c->isTrigger)) stillChanged = true;
    e.collider = c;
    e.body = body;
    e.trigger = c->isTrigger;
    if (body) bodies_.push_back(static_cast<int>(i));
  }
  if (stillChanged) {
    still_.Build(entries_, [](const Entry& e) { return !e.body; });
    solids_.Build(entries_, [](const Entry& e) { return !e.body && !e.trigger; });
  }
  moving_.Build(entries_, [](const Entry& e) { return e.body != nullptr; });
  // Marks start at 0 and the first BeginVisit makes the stamp 1, so no entry counts as seen.
  seen_.assign(entries_.size(), 0);
  stamp_ = 0;
  dirty_ = false;
  builtFrame_ = Time::frameCount;
}

// Queries within one frame share a build unless a collider was added or removed.
void PhysicsWorld::EnsureFresh() {
  if (dirty_ || builtFrame_ != Time::frameCount) Rebuild();
}

// A new stamp unmarks all entries without touching them. Only when the counter wraps to 0 must the
// marks be cleared, since old ones could match again.
void PhysicsWorld::BeginVisit() {
  if (++stamp_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    stamp_ = 1;
  }
}

bool PhysicsWorld::FirstVisit(int i) {
  auto& s = seen_[static_cast<std::size_t>(i)];
  if (s == stamp_) return false;
  s = stamp_;
  return true;
}

void PhysicsWorld::FixedStep() {
  Rebuild();
  std::vector<std::pair<Key, Contact>> now;
  for (int bi : bodies_) {
    const auto i = static_cast<std::size_t>(bi);
    const Entry& e = entries_[i];
    BeginVisit();
    auto check = [&](int j) {
      if (!FirstVisit(j)) return;
      const Entry& o = entries_[static_cast<std::size_t>(j)];
      // At least one side must be a trigger; two solids make no contact.
      if (o.collider == e.collider || (!e.trigger && !o.trigger)) return;
      // Colliders of the same body don't trigger each other.
      if (o.body == e.body) return;
      // Two moving bodies meet from both sides; count the pair once.
      if (o.body && static_cast<std::size_t>(j) < i) return;
      if (!e.bounds.Intersects(o.bounds) || !Shape::Overlap(e.shape, o.shape)) return;
      now.push_back(
          {KeyOf(e.collider, o.collider), Contact{Ref<Collider>(e.collider), Ref<Collider>(o.collider)}});
    };
    still_.Visit(e.bounds, check);
    moving_.Visit(e.bounds, check);
  }
  // Both unique and the binary search below depend on this order.
  std::sort(now.begin(), now.end(), [](auto& x, auto& y) { return x.first < y.first; });
  now.erase(std::unique(now.begin(), now.end(), [](auto& x, auto& y) { return x.first == y.first; }),
            now.end());

  // Ended contacts, then new ones. Callbacks may disable or destroy colliders, so each
  // contact is checked again right before it is reported.
  std::vector<Key> gone;
  // Keys are gathered first, since a callback in the next loop can erase from contacts_ and break
  // this iteration.
  for (auto& [key, contact] : contacts_)
    if (!std::binary_search(now.begin(), now.end(), std::pair<Key, Contact>{key, {}},
                            [](auto& x, auto& y) { return x.first < y.first; }))
      gone.push_back(key);
  for (const Key& key : gone) {
    auto it = contacts_.find(key);
    // An earlier callback may have ended this contact already by disabling one of its colliders.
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
    // Stored before the message: if a callback disables either collider, Unregister finds the
    // contact and sends the matching exit.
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
  // The first delivery may destroy either collider, so both are checked before the second.
  Ref<Collider> ra(a), rb(b);
  Deliver(a, b, enter);
  if (ra && rb) Deliver(b, a, enter);
}

void PhysicsWorld::Deliver(Collider* self, Collider* other, bool enter) {
  // A collider on a child object also reports to the object that carries its body.
  std::vector<GameObject*> targets{self->gameObject()};
  if (auto* body = dynamic_cast<Component*>(self->attachedBody());
      body && body->gameObject() != self->gameObject())
    targets.push_back(body->gameObject());
  Ref<Collider> otherRef(other);
  for (GameObject* go : targets) {
    if (!go->IsAlive() || !go->activeInHierarchy()) continue;
    // Trigger messages reach disabled behaviours too, so one can switch itself on in response.
    std::vector<Ref<Behaviour>> behaviours;
    // Collected as references before any call, as a callback may add, remove or destroy
    // components.
    for (auto& c : go->components())
      if (auto* bh = dynamic_cast<Behaviour*>(c.get()); bh && bh->IsAlive()) behaviours.emplace_back(bh);
    for (auto& bh : behaviours) {
      if (!bh || !otherRef) continue;
      // A standard exception from one behaviour is logged and the others still get their message.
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

// Tests every registered collider with a freshly made shape, so movement since the last rebuild
// counts.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 bool hitTriggers) const {
  std::vector<RaycastHit> hits;
  for (Collider* c : colliders_) {
    if (!c->IsAlive() || (c->isTrigger && !hitTriggers)) continue;
    if (!LayerMask::Contains(layerMask, c->gameObject()->layer())) continue;
    RaycastHit hit;
    if (c->Raycast(ray, hit, maxDistance)) hits.push_back(hit);
  }
  // Stable, so hits at equal distance keep the order of registration.
  std::stable_sort(hits.begin(), hits.end(), [](auto& x, auto& y) { return x.distance < y.distance; });
  return hits;
}

}  // namespace engine
