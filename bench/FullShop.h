// A full shop on the real scenes, shared by the benchmarks that measure one: every zone of the
// layout bought through the save keys (so every helper hired and every carrier spawned), the
// shelves kept stocked, 40 customers (or as many as asked) in the shop and 300 toys in the air.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/testing/World.h"
#include "game/characters/CustomerSpawner.h"
#include "game/characters/Player.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/MovingItems.h"
#include "game/shop/ShelfMarker.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ToyREF.h"
#include "game/shop/ZoneREF.h"
#include "game/shop/ZonesCompositeRoot.h"
#include "game/shop/ZonesRegistry.h"

namespace fullshop {

inline constexpr int kCustomers = 40;
inline constexpr int kFlights = 300;

// Resident memory of this process, in megabytes (0 where the system doesn't say).
inline double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    std::getline(status, key);
  }
  return 0.0;
}

class FullShop {
 public:
  // How many customers TopUp keeps in the shop.
  explicit FullShop(int customers = kCustomers) : wanted_(customers) {}

  // Starts the game from a store holding every purchase of the layout; `error` says what did
  // not come up.
  bool Start(engine::testing::World& world, std::string& error) {
    world_ = &world;
    // Every buy zone of the layout's table; the last position is the waste bin, not a purchase.
    std::vector<std::int32_t> bought;
    for (std::int32_t i = 0; i < kBuyZones; ++i) bought.push_back(i);
    SaveWriter::SetBoughtZones(bought);
    // Past the tutorial's last stage, with the upgrade zone it opens at the end.
    SaveWriter::SetTutorialStage(kTutorialDone);
    SaveWriter::SetUpgradeOpened();
    SaveWriter::SetPlayerMoney(100000);
    if (!engine::SceneManager::LoadScene(0)) {
      error = "the boot scene did not load";
      return false;
    }
    for (int i = 0; i < 600 && (!Player::Instance || !ZonesRegistry::Instance || !CustomerSpawner::Instance);
         ++i)
      world.Step();
    if (!Player::Instance || !ZonesRegistry::Instance || !CustomerSpawner::Instance ||
        !MovingItems::Instance) {
      error = "the shop did not start";
      return false;
    }
    toy_ = engine::Template::Load("templates/toys/RedTeddy.json")->root()->GetComponent<ToyREF>();
    for (const auto& zone : ZonesRegistry::Instance->Zones())
      if (zone && zone->gameObject()->GetComponent<ShelfMarker>())
        if (auto* shelf = dynamic_cast<StorageZone*>(zone.get())) shelves_.emplace_back(shelf);
    if (shelves_.empty()) {
      error = "the shop has no shelves";
      return false;
    }
    TopUp();
    // Settle: helpers take their posts and the first customers walk in.
    for (int i = 0; i < 10 * 60; ++i) {
      TopUp();
      world.Step();
    }
    return true;
  }

  // Keeps the shelves stocked, the shop full of customers and toys in the air; run outside the
  // measured time.
  void TopUp() {
    for (const auto& ref : shelves_) {
      StorageZone* shelf = ref.get();
      if (!shelf) continue;
      while (shelf->FreeSpace() > 2) {
        auto* t =
            static_cast<ToyREF*>(engine::Instantiate(static_cast<const engine::Component*>(toy_), nullptr));
        t->_portableType = shelf->PortableType;
        shelf->Put(t, true);
      }
    }
    CustomerSpawner* spawner = CustomerSpawner::Instance;
    for (int tries = 0; static_cast<int>(spawner->Customers().size()) < wanted_ && tries < wanted_; ++tries)
      spawner->SpawnNow();
    while (MovingItems::Instance->FlightCount() < kFlights) Launch();
  }

  int customers() const { return static_cast<int>(CustomerSpawner::Instance->Customers().size()); }
  int flights() const { return MovingItems::Instance->FlightCount(); }
  int shelves() const { return static_cast<int>(shelves_.size()); }

 private:
  // One toy flying between two shelves, slowly enough that it stays in the air while measured.
  void Launch() {
    auto* t = static_cast<ToyREF*>(engine::Instantiate(static_cast<const engine::Component*>(toy_), nullptr));
    StorageZone* from = shelves_[launched_ % shelves_.size()].get();
    StorageZone* to = shelves_[(launched_ + 1) % shelves_.size()].get();
    ++launched_;
    if (from) t->transform()->SetPosition(from->transform()->position() + engine::Vector3{0, 1, 0});
    t->transform()->SetParent(to ? to->transform() : nullptr, true);
    MovingItems::Instance->MoveItem(t, t->transform()->parent() ? t->transform()->parent() : t->transform(),
                                    600.0f, nullptr, MotionType::BasedOnAnimationCurve);
  }

  static constexpr std::int32_t kBuyZones = 24;
  static constexpr int kTutorialDone = 13;
  int wanted_;
  engine::testing::World* world_ = nullptr;
  const ToyREF* toy_ = nullptr;
  std::vector<engine::Ref<StorageZone>> shelves_;
  std::size_t launched_ = 0;
};

}  // namespace fullshop
