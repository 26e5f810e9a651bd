#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/shop/PortableType.h"
#include "game/shop/StorageZone.h"

class CustomerBOT;

// Brings customers into the shop on a timer: the fuller the shelves, the shorter the wait, and
// never more than four customers per shelf at once. Spawning stays off until the tutorial
// switches it on; the tutorial may also ask for one customer at once.
class CustomerSpawner {
 public:
  static constexpr float MinSpawnDelay = 5.0f;
  static constexpr float MaxSpawnDelay = 10.0f;
  static constexpr int CustomersPerShelf = 4;
  // Longest list a regular customer may get.
  static constexpr int kMaxListLength = 10;

  // The spawner of the running shop scene; one made by a reload of the scene takes the place.
  static CustomerSpawner* Instance;

  CustomerSpawner(std::vector<engine::Ref<engine::Transform>> points, CustomerBOT* customerTemplate);
  ~CustomerSpawner();
  CustomerSpawner(const CustomerSpawner&) = delete;
  CustomerSpawner& operator=(const CustomerSpawner&) = delete;

  void Tick(float delta);
  void TrySpawn();
  void EnableSpawning();
  void DisableSpawning();
  void SpawnNow();
  float ComputeSpawnDelay();
  // Empty when the shop has nothing it can sell.
  std::vector<PortableType> MakeShoppingList(int maxCount) const;
  // The nearest spawn point that is active in the scene; a customer sent to one in an unopened
  // area would never get out.
  engine::Transform* NearestSpawnPoint(const engine::Transform* from) const;
  void RemoveCustomer(CustomerBOT* customer);

  bool SpawningEnabled() const { return spawningEnabled; }
  float SpawnTimer() const { return spawnTimer; }
  float NextSpawnDelay() const { return nextSpawnDelay; }
  int ShelfCount() const { return static_cast<int>(shelves.size()); }
  // Living customers, in spawn order.
  std::vector<CustomerBOT*> Customers() const;
  // What the customers have paid out of their wallets so far, those still in the shop
  // included: the shop's takings, to square the books against the money in the shop.
  int MoneyTakenFromCustomers() const;

 private:
  CustomerBOT* Spawn(engine::Transform* point, std::vector<PortableType> list);
  std::vector<PortableType> SellableKinds() const;

  std::vector<engine::Ref<engine::Transform>> spawnPoints;
  engine::Ref<CustomerBOT> customerTemplate;
  float spawnTimer = 0.0f;
  bool spawningEnabled = false;
  std::vector<engine::Ref<CustomerBOT>> customers;
  float nextSpawnDelay = 0.0f;
  std::vector<engine::Ref<StorageZone>> shelves;
  int takenFromDeparted = 0;
};
