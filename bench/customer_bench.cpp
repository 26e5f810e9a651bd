// One simulated frame per active customer: up to 40 customers walking the navigation mesh between
// nine shelves of three areas and the till, taking toys and paying, with their state
// machines, stacks, flights and signs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/testing/World.h"
#include "game/characters/CustomerBOT.h"
#include "game/characters/CustomerSpawner.h"
#include "game/framework/PoolStorage.h"
#include "game/shop/CashMachineMarker.h"
#include "game/shop/ConveyorREF.h"
#include "game/shop/Money.h"
#include "game/shop/MovingItems.h"
#include "game/shop/ShelfMarker.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ToyBasketMarker.h"
#include "game/shop/ToyREF.h"
#include "game/shop/ZoneVisual.h"
#include "game/shop/ZonesRegistry.h"

namespace {

using namespace engine;

// A new Shop has no customers; TopUp brings them in and is called again before each step to
// replace the toys and customers that have gone.
struct Shop {
  Shop() {
    auto* floor = world.Create("Floor");
    // The centre sits half a unit down so that the top of the one-unit slab is at height 0. The
    // floor spans -30 to 30 both ways, which takes in the door at z -25 and the till at z 22.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {60, 1, 60};
    floor->AddComponent<NavMeshSurface>();
    AnimationCurve::MakeLinear(curve, 0, 0, 1, 1);
    auto* flights = world.Create("MovingItems")->AddComponent<MovingItems>();
    flights->_moveCurve.Reset(&curve);
    flights->InitMovingItems();
    pools = world.Create("Pools")->AddComponent<PoolStorage>();
    pools->_moneyPrefab.Reset(Template::Load("templates/Money.json")->root()->GetComponent<Money>());
    pools->_moneyStartCount = 200;
    pools->_moneySpawnParent.Reset(world.Create("MoneyPool")->transform());
    pools->ComposeRoot();
    PortableType kinds[] = {PortableType::RedToy, PortableType::BlueToy, PortableType::GreenToy};
    for (int area = 0; area < 3; ++area)
      for (int k = 0; k < 3; ++k) {
        // Areas lie 15 apart in z and kinds 12 apart in x: area 0 with k 2 gives (12, 0, -15).
        Vector3 at{-12.0f + 12.0f * static_cast<float>(k), 0, -15.0f + 15.0f * static_cast<float>(area)};
        auto* shelf = Zone(kinds[k], at, 40);
        shelf->gameObject()->AddComponent<ShelfMarker>()->_pointToPickFromBot.Reset(
            Point(at + Vector3{0, 0, -1.5f}));
        shelves.push_back(shelf);
        auto* basket = Zone(kinds[k], at + Vector3{3, 0, 0}, 4);
        basket->gameObject()->AddComponent<ToyBasketMarker>();
        auto* line = world.Create("Line")->AddComponent<ConveyorREF>();
        line->_portableTypeToProduct = kinds[k];
        registry.Register(line);
      }
    for (auto* z : all) z->Init(false);
    for (auto* z : all) registry.Register(z);
    // Zone adds the till to all as well, but both loops have already run, so the till gets its own
    // Init and Register below, once its marker is set up. Created any earlier, it would go through
    // both twice.
    cash = Zone(PortableType::Money, {0, 0, 22}, 200);
    auto* marker = cash->gameObject()->AddComponent<CashMachineMarker>();
    marker->_cashMachineZone.Reset(cash);
    marker->_pointToPickFromBot.Reset(Point({0, 0, 20.5f}));
    marker->SetAttended();
    cash->Init(false);
    registry.Register(cash);
    door = Point({0, 0, -25});
    toy = Template::Load("templates/toys/RedTeddy.json")->root()->GetComponent<ToyREF>();
    spawner = std::make_unique<CustomerSpawner>(
        std::vector<Ref<Transform>>{Ref<Transform>(door)},
        Template::Load("templates/Customer.json")->root()->GetComponent<CustomerBOT>());
    world.Step();
  }
  Transform* Point(Vector3 at) {
    auto* go = world.Create("Point");
    go->transform()->SetPosition(at);
    return go->transform();
  }
  // Returns the zone with its visual and slots but not yet initialised: the caller still has to
  // call Init and register it.
  StorageZone* Zone(PortableType kind, Vector3 at, int places) {
    auto* go = world.Create("Zone");
    go->transform()->SetPosition(at);
    auto* visual = world.Create("Visual")->AddComponent<ZoneVisual>();
    visual->transform()->SetParent(go->transform(), false);
    auto* zone = go->AddComponent<StorageZone>();
    zone->_zoneVisual.Reset(visual);
    zone->PortableType = kind;
    for (int i = 0; i < places; ++i) {
      // Slots stack ten high before the next column starts: slot 27 sits at height 2.1 and depth
      // 0.6.
      auto* slot = world.Create("Slot");
      slot->transform()->SetParent(go->transform(), false);
      slot->transform()->SetLocalPosition(
          {0, 0.3f * static_cast<float>(i % 10), 0.3f * static_cast<float>(i / 10)});
      zone->_places.emplace_back(slot->transform());
    }
    all.push_back(zone);
    return zone;
  }
  // Keeps the shelves stocked and the shop full, outside the measured time.
  void TopUp(int customers) {
    // Refilling stops at 20 free places, so with 25 free five toys go in. The loop ends only
    // because each Put uses up a place.
    for (auto* shelf : shelves)
      while (shelf->FreeSpace() > 20) {
        auto* t = static_cast<ToyREF*>(Instantiate(static_cast<const Component*>(toy), nullptr));
        // Every shelf is stocked with copies of one template, so each copy takes on its shelf's
        // kind before it is put there.
        t->_portableType = shelf->PortableType;
        shelf->Put(t, true);
      }
    while (static_cast<int>(spawner->Customers().size()) < customers) spawner->SpawnNow();
  }

  // Declared first so that it exists before the objects made in it and is destroyed after the
  // other members.
  testing::World world;
  // MovingItems is given this member's address, so a Shop must stay where it was built.
  AnimationCurve curve;
  PoolStorage* pools = nullptr;
  ZonesRegistry registry;
  std::vector<StorageZone*> all, shelves;
  StorageZone* cash = nullptr;
  Transform* door = nullptr;
  const ToyREF* toy = nullptr;
  std::unique_ptr<CustomerSpawner> spawner;
};

// Run at 10, 20 and 40 customers: per customer the cost should stay about flat (a frame at
// twice the customers at most twice the cost).
void BM_CustomerFrame(benchmark::State& state) {
  const int customers = static_cast<int>(state.range(0));
  Shop shop;
  shop.TopUp(customers);
  // Long enough that customers have shopped, paid and left and new ones come in.
  for (int i = 0; i < 40 * 60; ++i) {
    shop.TopUp(customers);
    shop.world.Step();
  }
  // Summed by hand around Step alone, because the library's own iteration time also covers TopUp.
  double totalNs = 0.0;
  std::int64_t customerFrames = 0;
  for (auto _ : state) {
    shop.TopUp(customers);
    // Read before the step, because the number can change while it runs.
    auto n = static_cast<std::int64_t>(shop.spawner->Customers().size());
    auto t0 = std::chrono::steady_clock::now();
    shop.world.Step();
    totalNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    customerFrames += n;
  }
  // Without a sale the figures would still look plausible, so an empty till fails the run.
  if (shop.cash->Count() == 0) state.SkipWithError("no customer paid: the shop did not run");
  // 600 frames of 40 customers make 24,000 customer frames, so 240 ms in all gives 10 us per
  // customer frame and 400 us per frame.
  state.counters["us_per_customer_frame"] = totalNs / 1000.0 / static_cast<double>(customerFrames);
  state.counters["us_per_frame"] = totalNs / 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CustomerFrame)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
