/*
 * Decides when a customer enters the shop, where, and with what shopping list. Tick feeds a timer
 * to TrySpawn, which checks the wait, the switch and the customer cap, then builds a list and
 * hands it to Spawn; SpawnNow takes the same last steps on request. ComputeSpawnDelay does double
 * duty: besides drawing the next wait it refills the shelf list that the cap and the list length
 * rely on. RemoveCustomer keeps the running total of takings complete as customers leave.
 */
#include "game/characters/CustomerSpawner.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Instantiate.h"
#include "game/characters/CustomerBOT.h"
#include "game/framework/Sounds.h"
#include "game/shop/ConveyorREF.h"
#include "game/shop/ShelfMarker.h"
#include "game/shop/ZonesRegistry.h"

CustomerSpawner* CustomerSpawner::Instance = nullptr;
static engine::StaticReset reset([] { CustomerSpawner::Instance = nullptr; });

namespace {
void PlaySpawnCue() {
  using namespace Refactoring::feeling;
  if (Sounds* sounds = Sounds::Instance.get()) sounds->PlaySound(SoundType::CustomerSpawned, false);
}
}  // namespace

CustomerSpawner::CustomerSpawner(std::vector<engine::Ref<engine::Transform>> points, CustomerBOT* customer)
    : spawnPoints(std::move(points)), customerTemplate(customer) {
  // Has to run in the body: it fills the shelf list, a member declared after nextSpawnDelay and so
  // not yet built in the initializer list.
  nextSpawnDelay = ComputeSpawnDelay();
  Instance = this;
}

CustomerSpawner::~CustomerSpawner() {
  // A newer spawner may already have taken Instance, and the old one's end must not clear it.
  if (Instance == this) Instance = nullptr;
}

void CustomerSpawner::Tick(float delta) {
  spawnTimer += delta;
  TrySpawn();
}

// The early returns leave the timer as it is, so a customer held back by the cap comes on the
// first tick with room. The cue plays only if the newcomer is alone in the shop.
void CustomerSpawner::TrySpawn() {
  if (!(spawnTimer > nextSpawnDelay) || !spawningEnabled) return;
  // Customers gone by other means than their own exit leave the count too.
  std::erase_if(customers, [](const engine::Ref<CustomerBOT>& c) { return !c; });
  // Two shelves allow 8 customers. The shelves are those counted by the last ComputeSpawnDelay,
  // not a fresh look.
  if (static_cast<int>(customers.size()) >= CustomersPerShelf * static_cast<int>(shelves.size())) return;
  if (spawnPoints.empty() || !spawnPoints.front()) return;
  // Two shelves give lists of up to 4 toys; from 8 shelves on the limit stays at 10.
  int maxCount = std::clamp(static_cast<int>(shelves.size()) + 2, 1, kMaxListLength);
  auto list = MakeShoppingList(maxCount);
  // Nothing on sale yet: no one comes in, and the wait starts again.
  if (!list.empty() && Spawn(spawnPoints.front().get(), std::move(list)) && customers.size() <= 1)
    PlaySpawnCue();
  spawnTimer = 0.0f;
  nextSpawnDelay = ComputeSpawnDelay();
}

// The timer also runs while spawning is off and isn't cleared here, so after a long pause the
// first customer may come on the next tick.
void CustomerSpawner::EnableSpawning() {
  spawningEnabled = true;
  nextSpawnDelay = ComputeSpawnDelay();
}

void CustomerSpawner::DisableSpawning() {
  spawningEnabled = false;
  nextSpawnDelay = ComputeSpawnDelay();
}

// Ignores both the switch and the customer cap. Unlike TrySpawn, which uses the first point, it
// picks at random among the active ones, and the list holds exactly one toy.
void CustomerSpawner::SpawnNow() {
  std::vector<engine::Transform*> active;
  for (const auto& p : spawnPoints)
    if (p && p->gameObject()->activeInHierarchy()) active.push_back(p.get());
  if (active.empty()) {
    engine::Log::Warning("No active customer spawn point: no customer comes in");
    return;
  }
  engine::Transform* point =
      active[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(active.size())))];
  auto list = MakeShoppingList(1);
  if (list.empty()) {
    engine::Log::Warning("Nothing on sale yet: no customer comes in");
    return;
  }
  if (!Spawn(point, std::move(list))) return;
  PlaySpawnCue();
  // Only the timer restarts; the wait already drawn stays in force.
  spawnTimer = 0.0f;
}

float CustomerSpawner::ComputeSpawnDelay() {
  shelves.clear();
  int full = 0;
  if (ZonesRegistry* registry = ZonesRegistry::Instance) {
    for (ZoneREF* zone :
         registry->FindAll([](ZoneREF* z) { return z->GetComponent<ShelfMarker>() != nullptr; })) {
      auto* shelf = zone->GetComponent<StorageZone>();
      if (!shelf) continue;
      shelves.emplace_back(shelf);
      if (shelf->IsFull()) ++full;
    }
  }
  // Each full shelf takes half a second off both ends, never below one second: 4 full shelves give
  // 3 to 8 s, 8 give 1 to 6 s.
  float low = std::max(1.0f, MinSpawnDelay - 0.5f * static_cast<float>(full));
  float high = std::max(1.0f, MaxSpawnDelay - 0.5f * static_cast<float>(full));
  return engine::Random::Range(low, high);
}

// A kind counts as sellable if a registered conveyor makes it and a shelf holds it. Two shelves of
// one kind add it once, so they don't raise its odds in the draw.
std::vector<PortableType> CustomerSpawner::SellableKinds() const {
  std::vector<PortableType> kinds;
  ZonesRegistry* registry = ZonesRegistry::Instance;
  if (!registry) return kinds;
  std::vector<PortableType> made;
  for (ZoneREF* zone :
       registry->FindAll([](ZoneREF* z) { return z->GetComponent<ConveyorREF>() != nullptr; }))
    made.push_back(zone->GetComponent<ConveyorREF>()->_portableTypeToProduct);
  for (ZoneREF* zone :
       registry->FindAll([](ZoneREF* z) { return z->GetComponent<ShelfMarker>() != nullptr; })) {
    auto* shelf = zone->GetComponent<StorageZone>();
    if (!shelf) continue;
    PortableType kind = shelf->PortableType;
    if (std::find(made.begin(), made.end(), kind) != made.end() &&
        std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
      kinds.push_back(kind);
  }
  return kinds;
}

std::vector<PortableType> CustomerSpawner::MakeShoppingList(int maxCount) const {
  std::vector<PortableType> list;
  auto kinds = SellableKinds();
  if (kinds.empty()) return list;
  // The limit is drawn anew before each pass, which favours short lists: with maxCount 3 a second
  // toy has a 2 in 3 chance, and a third then 1 in 3. The same kind may come up more than once.
  for (int i = 0; i < engine::Random::Range(1, maxCount + 1); ++i)
    list.push_back(kinds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())))]);
  return list;
}

engine::Transform* CustomerSpawner::NearestSpawnPoint(const engine::Transform* from) const {
  engine::Transform* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& ref : spawnPoints) {
    engine::Transform* p = ref.get();
    if (!p || !p->gameObject()->activeInHierarchy()) continue;
    float d = engine::Vector3::Distance(p->position(), from->position());
    if (d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

// A second call for the same customer finds no entry and adds nothing. The customer must still be
// alive, since its wallet is read here.
void CustomerSpawner::RemoveCustomer(CustomerBOT* customer) {
  auto it = std::find(customers.begin(), customers.end(), customer);
  if (it == customers.end()) return;
  if (Wallet* wallet = customer->GetWallet())
    takenFromDeparted += CustomerBOT::kWalletMoney - wallet->Balance();
  customers.erase(it);
}

int CustomerSpawner::MoneyTakenFromCustomers() const {
  int taken = takenFromDeparted;
  for (const auto& c : customers)
    if (c && c->GetWallet()) taken += CustomerBOT::kWalletMoney - c->GetWallet()->Balance();
  return taken;
}

std::vector<CustomerBOT*> CustomerSpawner::Customers() const {
  std::vector<CustomerBOT*> out;
  for (const auto& c : customers)
    if (c) out.push_back(c.get());
  return out;
}

// Returns null if the template is gone. The list is handed over right after the copy is made,
// before the customer is counted.
CustomerBOT* CustomerSpawner::Spawn(engine::Transform* point, std::vector<PortableType> list) {
  CustomerBOT* original = customerTemplate.get();
  if (!original) return nullptr;
  CustomerBOT* customer = engine::Instantiate(original, point);
  customer->Init(std::move(list));
  customers.emplace_back(customer);
  return customer;
}
