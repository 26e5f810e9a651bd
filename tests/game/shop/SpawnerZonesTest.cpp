/*
 * Completes buy zones by hand and checks what the zone or hire they spawn does next, in play and
 * on load. Each test puts templates under the switched-off holder, adds buy zones that spawn them
 * and calls Compose. Tills are registered after Compose and before the purchase, so the hire finds
 * them when it looks for a place to staff. Results are read from ZonesRegistry, the save and the
 * root objects of the active scene, where the spawned copies appear.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "game/framework/SaveLoader.h"
#include "game/shop/BuyZoneEffector.h"
#include "game/shop/CashMachineMarker.h"
#include "game/shop/InstantBotSpawnerAfterBuy.h"
#include "game/shop/InstantWorkerSpawner.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ZoneSpawnFX.h"
#include "game/shop/ZonesRegistry.h"
#include "tests/game/shop/ZonesFixture.h"

namespace {

class SpawnerZonesTest : public ::testing::Test {
 protected:
  SpawnerZonesTest() : zones(world) {}

  // The template's own object stays active under the switched-off holder, so a copy made outside
  // the holder is active at once while the template itself stays out of play.
  template <class Zone>
  Zone* Template(const char* name) {
    auto* go = world.Create(name);
    go->transform()->SetParent(zones.templates->transform(), false);
    auto* zone = go->AddComponent<Zone>();
    zone->_zoneVisual.Reset(go->AddComponent<ZoneVisual>());
    return zone;
  }
  // A cash machine placed in the registry at `at`, its cashier's spot right there.
  CashMachineMarker* RegisteredTill(const char* name, engine::Vector3 at) {
    // The till is built in code rather than bought, so the registry holds it without any entry in
    // the saved purchases.
    auto* go = world.Create(name);
    go->transform()->SetPosition(at);
    auto* zone = go->AddComponent<StorageZone>();
    zone->_typeZone = ZoneType::CashMachine;
    zone->PortableType = PortableType::Money;
    zone->_zoneVisual.Reset(go->AddComponent<ZoneVisual>());
    auto* marker = go->AddComponent<CashMachineMarker>();
    marker->_cashMachineZone.Reset(zone);
    // The stand point is the machine's own transform, so turning or moving the till also changes
    // where the cashier goes and which way it faces.
    marker->_cashierStandPoint.Reset(go->transform());
    // Init comes last because it is what gets the zone registered; type, visual and marker must be
    // in place by then.
    zone->Init(false);
    return marker;
  }
  // The spawn point is a child of the spawner, so each copied spawner brings its own. The worker
  // hangs under the holder, which keeps the template agent out of a search through active root
  // objects.
  InstantWorkerSpawner* WorkerTemplate() {
    auto* spawner = Template<InstantWorkerSpawner>("WorkerSpawner");
    auto* point = world.Create("SpawnPoint");
    point->transform()->SetParent(spawner->transform(), false);
    spawner->_spawnPoint.Reset(point->transform());
    auto* worker = world.Create("Worker");
    worker->transform()->SetParent(zones.templates->transform(), false);
    spawner->_worker.Reset(worker->AddComponent<engine::NavMeshAgent>());
    return spawner;
  }

  // Must stay declared before zones, which is constructed from it.
  engine::testing::World world;
  ZonesFixture zones;
};

TEST_F(SpawnerZonesTest, TheSpawnedZoneTakesTheBuyZonesAreaAndOnlyPlayShowsTheBurst) {
  auto* shelf = Template<StorageZone>("Shelf");
  // Matches neither buy zone's area (2 and 3), so a copy that kept the template's number would
  // fail the checks below.
  shelf->_areaNumber = 7;
  auto* fxObject = world.Create("Fx");
  fxObject->transform()->SetParent(zones.templates->transform(), false);
  auto* fx = fxObject->AddComponent<ZoneSpawnFX>();
  BuyZoneREF* played = zones.AddBuyZone(10, shelf, {}, {3, 0, 0});
  BuyZoneREF* loaded = zones.AddBuyZone(10, shelf, {}, {-3, 0, 0});
  played->_areaNumber = 2;
  loaded->_areaNumber = 3;
  played->_zoneEffector->_zoneSpawnFX.Reset(fx);
  loaded->_zoneEffector->_zoneSpawnFX.Reset(fx);
  zones.Compose();
  // The first argument tells the two apart: false is a purchase made in play, true one replayed on
  // load, which must not show the burst.
  played->CompleteZone(false, false);
  loaded->CompleteZone(true, false);
  const auto& spawned = ZonesRegistry::Instance->Zones();
  ASSERT_EQ(spawned.size(), 2u);
  EXPECT_EQ(spawned[0]->_areaNumber, 2);
  EXPECT_EQ(spawned[1]->_areaNumber, 3);
  EXPECT_NEAR(spawned[1]->transform()->position().x, -3.0f, 1e-5f);
  int bursts = 0;
  // The template effect sits below the holder and is no root object, so only copies made by the
  // effectors are counted.
  for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
    if (go->activeInHierarchy() && go->GetComponent<ZoneSpawnFX>()) ++bursts;
  EXPECT_EQ(bursts, 1);
}

// Two tills at the same distance: the one registered first gets the cashier; the hire is done
// at once and gone 3 s after the cashier has reached the spot.
TEST_F(SpawnerZonesTest, AWorkerGoesToTheNearestStaffPlaceRegisteredFirst) {
  zones.AddBuyZone(10, WorkerTemplate());
  zones.Compose();
  CashMachineMarker* first = RegisteredTill("TillA", {2, 0, 0});
  CashMachineMarker* second = RegisteredTill("TillB", {-2, 0, 0});
  auto* hire = static_cast<BuyZoneREF*>(zones.root->_zones[0].get());
  hire->CompleteZone(false, false);
  EXPECT_TRUE(first->IsAttended());
  EXPECT_FALSE(second->IsAttended());
  // Done at once: out of the registry again, and not one of the root's bought zones.
  EXPECT_EQ(ZonesRegistry::Instance->Zones().size(), 2u);
  // The 0 is the buy zone's own place in the root's list; the hire adds no entry.
  EXPECT_EQ(SaveLoader::GetBoughtZones(), std::vector<std::int32_t>{0});
}

// A till already staffed still gets the cashier (the flag is only set). Once the cashier is at
// the spot it turns the way the spot faces, and the hire goes 3 s after that arrival.
TEST_F(SpawnerZonesTest, AStaffedPlaceStillGetsItsWorkerWhoTurnsOnArrival) {
  zones.AddBuyZone(10, WorkerTemplate());
  zones.Compose();
  CashMachineMarker* till = RegisteredTill("Till", {4, 0, 0});
  till->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  till->SetAttended();
  static_cast<BuyZoneREF*>(zones.root->_zones[0].get())->CompleteZone(false, false);
  engine::NavMeshAgent* worker = nullptr;
  // A Ref turns false once its object is destroyed, which lets the checks below follow the hire's
  // removal; a raw pointer would dangle.
  engine::Ref<engine::GameObject> hire;
  for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
    if (!go->activeInHierarchy()) continue;
    if (auto* agent = go->GetComponent<engine::NavMeshAgent>()) worker = agent;
    if (go->GetComponent<InstantWorkerSpawner>()) hire.Reset(go);
  }
  ASSERT_NE(worker, nullptr) << "sent although the till counted as staffed";
  ASSERT_TRUE(hire);
  EXPECT_NEAR(engine::Vector3::Distance(worker->destination(), {4, 0, 0}), 0.0f, 1e-4f);
  // Longer than the 3 s wait, so a countdown started at the purchase would already have removed
  // the hire.
  world.RunFor(5.0f);
  EXPECT_TRUE(hire) << "waits for the cashier to arrive";
  // Arrival is forced by placing the worker exactly on its destination.
  worker->transform()->SetPosition({4, 0, 0});
  world.RunFor(0.6f);
  EXPECT_NEAR(worker->transform()->eulerAngles().y, 90.0f, 0.5f);
  // 0.6 + 2.2 = 2.8 s since the arrival, just short of 3 s; the next 0.4 s brings it to 3.2 s.
  world.RunFor(2.2f);
  EXPECT_TRUE(hire);
  world.RunFor(0.4f);
  EXPECT_FALSE(hire);
}

// With no till registered the search for a place comes up empty. The hire must still finish and
// leave the registry, with exactly one warning as the trace.
TEST_F(SpawnerZonesTest, AWorkerHireWithNoPlaceToStaffSendsNobody) {
  zones.AddBuyZone(10, WorkerTemplate());
  zones.Compose();
  static_cast<BuyZoneREF*>(zones.root->_zones[0].get())->CompleteZone(false, false);
  EXPECT_TRUE(ZonesRegistry::Instance->Zones().empty());
  EXPECT_EQ(world.logs().Count(engine::LogLevel::Warning,
                               "InstantWorkerSpawner \"WorkerSpawner\": no place to staff, no worker sent"),
            1);
}

TEST_F(SpawnerZonesTest, ACarrierHireIsDoneAtOnceAndRemovesItself) {
  zones.AddBuyZone(10, Template<InstantBotSpawnerAfterBuy>("CarrierSpawner"));
  zones.Compose();
  static_cast<BuyZoneREF*>(zones.root->_zones[0].get())->CompleteZone(false, false);
  EXPECT_TRUE(ZonesRegistry::Instance->Zones().empty());
  engine::Ref<engine::GameObject> spawner;
  for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
    if (go->GetComponent<InstantBotSpawnerAfterBuy>() && go->activeInHierarchy()) spawner.Reset(go);
  ASSERT_TRUE(spawner);
  // 2.9 s and then 3.1 s bracket the 3 s after which the hire removes itself.
  world.RunFor(2.9f);
  EXPECT_TRUE(spawner);
  world.RunFor(0.2f);
  EXPECT_FALSE(spawner);
}

}  // namespace
