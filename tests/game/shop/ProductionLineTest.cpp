/*
 * Runs a conveyor, its worker and its basket in a simulated world and checks toys from spawning to
 * storage. A toy is spawned on a moving carrier, rides to the assembly point, halts the line while
 * it is put together, then goes into the basket. The line moves on only after the basket has
 * accepted it. Tests compare the carrier position and the belt's texture offset before and after a
 * wait to tell a halted line from a moving one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/testing/World.h"
#include "game/monetization/Analytics.h"
#include "game/monetization/FirebaseEvents.h"
#include "game/shop/AssemblyWorker.h"
#include "game/shop/ChoosedToy.h"
#include "game/shop/ConveyorProducting.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ToyREF.h"
#include "game/shop/ZoneVisual.h"
#include "platform/MetricsService.h"

namespace {

// A belt 3 units long (spawn point at x = 3, assembly point at 0) at 1 unit per second, a
// toy every 2 s, 0.5 s of assembly, and a basket of `slots` places.
struct Line {
  // Declared first, so it exists before the constructor body creates objects. The raw pointers
  // below own nothing.
  engine::testing::World world;
  ChoosedToy* catalogue = nullptr;
  ConveyorProducting* line = nullptr;
  StorageZone* basket = nullptr;
  AssemblyWorker* worker = nullptr;
  // Toys on the belt are children of this transform, so a change in its x moves them all together.
  engine::Transform* carrier = nullptr;
  engine::MeshRenderer* belt = nullptr;

  explicit Line(int slots = 4) {
    catalogue = engine::Instantiate(engine::Template::Load("templates/production/ToyCatalogue.json"))
                    ->GetComponent<ChoosedToy>();
    catalogue->InitInstance();
    engine::GameObject* root = world.Create("Line");
    carrier = engine::GameObject::Create("ToysLine", root->transform())->transform();
    auto* spawn = engine::GameObject::Create("Spawn", root->transform())->transform();
    spawn->SetPosition({3, 0, 0});
    auto* assembly = engine::GameObject::Create("Assembly", root->transform())->transform();
    belt = engine::GameObject::Create("Belt", root->transform())->AddComponent<engine::MeshRenderer>();
    worker = engine::Instantiate(engine::Template::Load("templates/production/AssemblyWorker.json"))
                 ->GetComponent<AssemblyWorker>();

    engine::GameObject* b = world.Create("Basket");
    b->transform()->SetPosition({-2, 0, 0});
    basket = b->AddComponent<StorageZone>();
    basket->_zoneVisual.Reset(
        engine::GameObject::Create("Visual", b->transform())->AddComponent<ZoneVisual>());
    basket->PortableType = PortableType::BlueToy;
    for (int i = 0; i < slots; ++i)
      basket->_places.emplace_back(
          engine::GameObject::Create("Slot" + std::to_string(i), b->transform())->transform());
    // The type and the places must be in place before this call, and the number of places decides
    // when the basket is full.
    basket->Init(false);

    // Added last, once everything it refers to exists, and wired before the world is stepped.
    line = root->AddComponent<ConveyorProducting>();
    line->_invisibleToysLine.Reset(carrier);
    line->_spawnPoint.Reset(spawn);
    line->_assemblyPoint.Reset(assembly);
    line->_beltMeshRenderer.Reset(belt);
    line->_basketToPut.Reset(basket);
    line->_assemblyWorker.Reset(worker);
    // With these numbers the first toy spawns at 0 s, arrives at 3 s and leaves the worker at 3.5
    // s. The second spawns at 2 s, 2 units behind, and so arrives at about 5.5 s.
    line->_assemblyDelay = 0.5f;
    line->_productionDelay = 2.0f;
    line->_lineSpeed = 1.0f;
  }

  // Returns the catalogue's own toy, not a copy, so tests can compare it by address. Gives null
  // when no toy has that name.
  ToyREF* Model(ToyName name) const {
    for (auto& t : catalogue->_toys)
      if (t->toyName() == name) return t.get();
    return nullptr;
  }
  // Toys made so far: on the belt and in the basket.
  int Made() const { return static_cast<int>(line->toysOnBelt().size()) + basket->Count(); }
};

TEST(ProductionLineTest, AChosenToyIsMadeInPiecesPutTogetherAtTheWorkerAndPutInTheBasket) {
  Line l;
  l.world.RunFor(1.0f);
  EXPECT_EQ(l.Made(), 0);  // idle until started

  l.line->RunProduction(l.Model(ToyName::Tobbin));
  // One step is enough for the first toy, since the production delay separates toys and does not
  // precede the first.
  l.world.Step();
  ASSERT_EQ(l.line->toysOnBelt().size(), 1u);
  ToyREF* toy = l.line->toysOnBelt()[0].get();
  EXPECT_EQ(toy->toyName(), ToyName::Tobbin);
  // The line must put a copy on the belt and leave the catalogue's model where it is.
  EXPECT_NE(toy, l.Model(ToyName::Tobbin));
  EXPECT_TRUE(toy->gameObject()->activeInHierarchy());
  EXPECT_EQ(toy->transform()->parent(), l.carrier);
  EXPECT_EQ(toy->transform()->localScale(), (engine::Vector3{0.7f, 0.7f, 0.7f}));
  EXPECT_EQ(toy->_head->transform()->localPosition(), (engine::Vector3{-0.7f, 0, -1.1f}));

  l.world.RunFor(2.5f);  // rides 1 unit per second towards the worker
  EXPECT_NEAR(toy->transform()->position().x, 3.0f - 2.5f, 0.1f);
  EXPECT_TRUE(l.line->lineRunning());
  // About half a unit is left, so the halt is polled for instead of timed. The cap of 60 frames
  // keeps a line that never stops from hanging the test.
  for (int frame = 0; frame < 60 && l.line->lineRunning(); ++frame) l.world.Step();
  EXPECT_FALSE(l.line->lineRunning());  // stopped at the worker
  EXPECT_NEAR(toy->transform()->position().x, 0.0f, 0.1f);
  EXPECT_TRUE(l.worker->_assemblyAnimator->GetBool(AssemblyWorker::ASSEMBLY));
  const float stoppedAt = l.carrier->localPosition().x;
  const float beltAt = l.belt->textureOffset.y;
  // The two waits of 0.3 s straddle the 0.5 s assembly: the first ends inside the halt, the second
  // after it.
  l.world.RunFor(0.3f);
  EXPECT_EQ(l.carrier->localPosition().x, stoppedAt);
  EXPECT_EQ(l.belt->textureOffset.y, beltAt);

  l.world.RunFor(0.3f);
  EXPECT_EQ(l.basket->Count(), 1);
  // The same object must travel from belt to basket, with its head now back at the local origin.
  EXPECT_EQ(l.basket->Container()->Items()[0].get(), toy);
  EXPECT_NEAR((toy->_head->transform()->localPosition()).magnitude(), 0.0f, 1e-4f);
  EXPECT_TRUE(l.line->lineRunning());
  EXPECT_LT(l.belt->textureOffset.y, beltAt + 1e-6f);
}

TEST(ProductionLineTest, AFullBasketHoldsTheWholeLineUntilATakerMakesRoom) {
  Line l(1);
  l.line->RunProduction(l.Model(ToyName::Zellik));
  l.world.RunFor(7.0f);  // the first toy is in, the second waits at the worker
  ASSERT_EQ(l.basket->Count(), 1);
  EXPECT_FALSE(l.line->lineRunning());
  const int made = l.Made();
  const float carrierAt = l.carrier->localPosition().x;
  const float beltAt = l.belt->textureOffset.y;
  // Longer than two production delays, so a spawn timer that kept running during the halt would
  // show up as extra toys.
  l.world.RunFor(5.0f);
  EXPECT_EQ(l.Made(), made);  // nothing spawns
  EXPECT_EQ(l.carrier->localPosition().x, carrierAt);
  EXPECT_EQ(l.belt->textureOffset.y, beltAt);

  Item* taken = l.basket->Container()->TakeOfType(PortableType::BlueToy, false);
  ASSERT_NE(taken, nullptr);
  // Two steps are far less than the assembly delay, so the waiting toy must already be assembled
  // and lack only a free place.
  l.world.Step(2);
  EXPECT_EQ(l.basket->Count(), 1);  // the waiting toy went in at once
  EXPECT_TRUE(l.line->lineRunning());
  EXPECT_LT(l.carrier->localPosition().x, carrierAt);
}

TEST(ProductionLineTest, StartingAgainChangesTheToyAndReportsButRunsOneLine) {
  Line l;
  auto* go = l.world.Create("Analytics");
  auto* analytics = go->AddComponent<Refactoring::analytics::Analytics>();
  analytics->_firebaseEvents.Reset(go->AddComponent<Refactoring::analytics::FirebaseEvents>());
  analytics->Init();
  int started = 0;
  // The callback has to survive its first use, as both starts below are expected to reach it.
  l.line->ArmConstructorStart([&] { ++started; });
  l.catalogue->ShowChosenToy(ToyName::BlueTeddy);
  l.line->OnConstructorStart();
  l.world.RunFor(2.5f);
  l.catalogue->ShowChosenToy(ToyName::Hopwick);
  l.line->OnConstructorStart();
  EXPECT_EQ(started, 2);
  EXPECT_EQ(l.line->currentToy(), l.Model(ToyName::Hopwick));
  const auto reports =
      platform::MetricsService::Current().recorder().Calls("reportEvent", "Production started");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].params, (platform::EventParams{{"Conveyor type", "BlueToy"}}));
  // One toy per 2 s of running belt, as before the second start: the third comes after the
  // first one's assembly stop.
  l.world.RunFor(2.6f);
  // Spawns fall at about 0, 2 and 4.5 s, the last pushed back by the 0.5 s halt. A second line
  // begun by the restart at 2.5 s would have added a toy of its own by now, 5.1 s in.
  ASSERT_EQ(l.Made(), 3);
  EXPECT_EQ(l.line->toysOnBelt().back()->toyName(), ToyName::Hopwick);
}

TEST(ProductionLineTest, ANewStartWithNothingChosenMakesNothing) {
  Line l;
  l.line->OnConstructorStart();
  // A real start spawns on the first step, so one second is ample to show that nothing was begun.
  l.world.RunFor(1.0f);
  EXPECT_FALSE(l.line->productionStarted());
  EXPECT_EQ(l.Made(), 0);
}

}  // namespace
