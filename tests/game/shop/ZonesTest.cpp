/*
 * Runs container, storage, money-spawner and waste-bin zones in a simulated world and checks their
 * counts, the order of their steps, their timing and the money they save. A test makes zones
 * through the fixture, loads the player's stack or the zone itself, lets the player in and then
 * advances frames by hand. Entering and leaving are mostly direct calls; one test walks a physics
 * body through a trigger instead. A zone made with a final false is left uninitialised, so its
 * fields and references can be set before the test calls Init.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "game/framework/SaveLoader.h"
#include "game/shop/MoneySpawnerZone.h"
#include "game/shop/StorageZone.h"
#include "game/shop/WasteBinZone.h"
#include "tests/game/shop/ZoneFixture.h"

namespace {

using engine::Vector3;

// Notes the zone steps that the zone kinds hook into.
class ProbeZone : public ContainerZoneREF {
 public:
  // Kept in call order, so a test can compare the first entry, the last one or a whole prefix.
  std::vector<std::string> steps;
  void OnInitialized(bool isLoad) override { steps.push_back(isLoad ? "initialised load" : "initialised"); }
  void OnContainerFilled() override { steps.push_back("filled"); }
  void OnStartTaking(ItemStack*) override { steps.push_back("start"); }
  void OnItemArrived(Item* item) override { steps.push_back("arrived " + item->name()); }
  void OnStopTaking() override { steps.push_back("stop"); }
  void AfterInit() override { steps.push_back("after init"); }
};

class ZonesTest : public ::testing::Test {
 protected:
  // Later calls stack on top of earlier ones, so the type carried last sits at the back of the
  // stack's items.
  void Carry(int toys, PortableType type = PortableType::RedToy) {
    for (int i = 0; i < toys; ++i) shop.stack->PlaceInstantly(shop.Toy(type));
  }
  // The cast gives both arms of the conditional one pointer type, since a bill and a toy are
  // different classes. The result of Put is ignored, so a test that depends on a full zone has to
  // check that itself.
  void Stock(ContainerZoneREF* zone, int n, PortableType type) {
    for (int i = 0; i < n; ++i)
      zone->Put(type == PortableType::Money ? static_cast<Item*>(shop.Bill()) : shop.Toy(type), true);
  }
  // Declared before the shop because the shop is built on a reference to it. Members are built in
  // this order and destroyed in reverse, so the world outlives the fixture.
  engine::testing::World world;
  ZoneFixture shop{world};
};

TEST_F(ZonesTest, AZoneInitialisesWithoutATriggerAndPopsItsPadIn) {
  std::vector<ZoneREF*> heard;
  // The event is static and the fixture initialises the first zone while creating it, so the
  // listener must be in place before any zone exists.
  auto sub = ZoneREF::ZoneInitialized.AddLambda([&](ZoneREF* z) { heard.push_back(z); });
  auto* a = shop.Zone<ProbeZone>(2, PortableType::RedToy);
  // Held back from initialising so that Init(true) below takes the load path, which the first zone
  // doesn't.
  auto* b = shop.Zone<ProbeZone>(2, PortableType::RedToy, {9, 0, 0}, false);
  b->Init(true);
  EXPECT_EQ(heard, (std::vector<ZoneREF*>{a, b}));  // one listener hears every zone
  EXPECT_EQ(a->steps, (std::vector<std::string>{"initialised", "after init"}));
  EXPECT_EQ(b->steps.front(), "initialised load");
  // No frame has run yet, so the pad is still at the zero scale it pops in from; 0.4 s later it
  // has full size.
  EXPECT_EQ(a->_zoneVisual->transform()->localScale(), (Vector3{0, 0, 0}));
  world.RunFor(0.4f);
  EXPECT_EQ(a->_zoneVisual->transform()->localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(a->Container()->Capacity(), 2);

  // This component did not come from the fixture, so it has none of the fixture's set-up, and Init
  // refuses it with an exception.
  auto* bare = world.Create("Bare")->AddComponent<ContainerZoneREF>();
  EXPECT_THROW(bare->Init(false), std::runtime_error);
}

TEST_F(ZonesTest, ThePlayerWalkingThroughTheTriggerIsSeenAndThePadGrowsAndShrinksBack) {
  constexpr int kPlayerLayer = 8;
  // Init waits until the trigger relay is attached, because the zone gets its relay by hand here.
  auto* zone = shop.Zone<ProbeZone>(2, PortableType::RedToy, {0, 0, 0}, false);
  auto* box = zone->gameObject()->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->size = {2, 2, 2};
  auto* relay = zone->gameObject()->AddComponent<LayerTrigger>();
  // The layers are a bit mask: layer 8 becomes 1 << 8 = 256. The player's body must be put on that
  // same layer, or the relay would ignore it.
  relay->layers = 1 << kPlayerLayer;
  zone->_layerTrigger.Reset(relay);
  zone->Init(false);
  world.RunFor(0.4f);
  engine::Transform* bounds = zone->_zoneVisual->_visualBounds.get();
  // The resting scale, read after the pop-in and before the player arrives, is what the pad must
  // return to.
  const Vector3 base = bounds->localScale();

  engine::GameObject* body = shop.player->gameObject();
  body->SetLayer(kPlayerLayer);
  body->AddComponent<engine::CapsuleCollider>()->radius = 0.3f;
  body->AddComponent<engine::Rigidbody>();
  // The box is 2 wide around the origin and reaches x -1 to 1, so a 0.3 radius capsule at -4 is
  // clear of it. The steps after each move give physics the frames to notice the body going in or
  // out.
  body->transform()->SetPosition({-4, 0, 0});
  world.Step(2);
  body->transform()->SetPosition({0, 0, 0});
  world.Step(3);
  EXPECT_TRUE(zone->IsPlayerInside());
  EXPECT_EQ(zone->steps.back(), "start");
  world.RunFor(0.2f);  // leaves while the pad is still growing
  EXPECT_GT(bounds->localScale().x, base.x);
  body->transform()->SetPosition({4, 0, 0});
  world.Step(3);
  EXPECT_FALSE(zone->IsPlayerInside());
  EXPECT_EQ(zone->steps.back(), "stop");
  // The shrink starts from a half-grown pad. Ending on the scale read earlier shows that an
  // interrupted visit leaves no lasting change in size.
  world.RunFor(0.6f);
  EXPECT_NEAR(bounds->localScale().x, base.x, 1e-4);
  EXPECT_NEAR(bounds->localScale().y, base.y, 1e-4);
}

// A delay shorter than the physics step is served by running several puts in one frame, a longer
// one by a repeater that also puts on entry. The two need different expectations.
TEST_F(ZonesTest, PutsRunAtTheirRateAndSeveralInOneFrameWhenShorterThanThePhysicsStep) {
  struct Case {
    float timeToPut;
    float frame;
    int frames;
    int puts;
  };
  const Case cases[] = {
      {0.01f, 0.045f, 1, 4},  // floor(0.045 / 0.01) in one frame
      {0.01f, 0.005f, 3, 0},  // a frame shorter than the delay runs none, and nothing carries over
      {0.1f, 1.0f / 60, 60, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeToPut);
    auto* zone = shop.Zone<ProbeZone>(20, PortableType::RedToy);
    zone->_timeToPut = c.timeToPut;
    Carry(20);
    world.SetFrameTime(c.frame);
    world.Step();
    zone->PlayerEntered(shop.player);
    // Read after entry, so a put made on entry is already in it. In the 0.1 s case, 60 frames of
    // 1/60 s make 1 s and 10 puts, of which 9 remain to be counted, give or take one for rounding
    // of the frame times.
    const int before = zone->Count();
    world.Step(c.frames);
    // The slower repeater puts once on entry (before `before`) and then once per delay.
    if (c.timeToPut >= engine::Time::fixedDeltaTime)
      EXPECT_NEAR(zone->Count() - before, c.puts - 1, 1);
    else
      EXPECT_EQ(zone->Count() - before, c.puts);
    zone->PlayerLeft();
    // The cases share one player stack. Emptying it and setting a limit of 20 gives the next
    // Carry(20) room for its whole load.
    shop.stack->ClearStack();
    shop.stack->SetStackLimit(20);
  }
}

TEST_F(ZonesTest, PutsFlyInAndArriveAndAFullZoneTakesNoMore) {
  auto* zone = shop.Zone<ProbeZone>(2, PortableType::RedToy);
  // The blue toys go underneath and are of a type this red zone doesn't accept, so they must still
  // be there at the end: 2 + 3 carried, less 2 put, leaves 3.
  Carry(2, PortableType::BlueToy);
  Carry(3);
  zone->PlayerEntered(shop.player);
  world.RunFor(1.5f);
  EXPECT_EQ(zone->Count(), 2);
  EXPECT_EQ(shop.stack->Count(), 3);  // two blue toys and the red one that found no room
  EXPECT_EQ(shop.stack->Items().back()->portableType(), PortableType::RedToy);
  const std::vector<std::string> expected{"initialised", "after init", "start", "filled"};
  // The fourth step is the fill, ahead of any arrival: a zone counts as full once its last place
  // is promised, while toys are still in flight.
  EXPECT_EQ(std::vector<std::string>(zone->steps.begin(), zone->steps.begin() + 4), expected);
  // Arrival steps end in the item's name, so they are matched by their prefix; rfind from position
  // 0 can only match at the start.
  EXPECT_EQ(std::count_if(zone->steps.begin(), zone->steps.end(),
                          [](const std::string& s) { return s.rfind("arrived", 0) == 0; }),
            2);
  // An item that has landed sits on the place it is parented to.
  for (auto& item : zone->Container()->Items())
    EXPECT_LT(Vector3::Distance(item->transform()->position(), item->transform()->parent()->position()),
              1e-3f);
}

TEST_F(ZonesTest, AStopOnlyZoneTradesWhileThePlayerStandsAndSavesOncePerStop) {
  auto* zone = shop.Zone<ProbeZone>(10, PortableType::RedToy);
  zone->_interactOnlyWhenPlayerStopped = true;
  Carry(10);
  // Set before entry, so that the zone never sees a standing player in the first half second.
  shop.player->idle = false;
  zone->PlayerEntered(shop.player);
  world.RunFor(0.5f);
  EXPECT_EQ(zone->Count(), 0);
  EXPECT_EQ(SaveLoader::GetPlayerMoney(), -1);  // walking through saves nothing

  shop.player->idle = true;
  world.RunFor(0.25f);
  EXPECT_GT(zone->Count(), 0);
  // The wallet starts at 100, so the save made when the player walks on must hold 107. The further
  // 1 added below stays out of the save until PlayerLeft, which makes it 108.
  shop.wallet.AddMoney(7);
  shop.player->idle = false;
  world.RunFor(0.25f);
  EXPECT_EQ(SaveLoader::GetPlayerMoney(), 107);
  const int put = zone->Count();
  shop.wallet.AddMoney(1);
  world.RunFor(0.5f);
  EXPECT_EQ(SaveLoader::GetPlayerMoney(), 107);  // once per stop
  EXPECT_EQ(zone->Count(), put);
  zone->PlayerLeft();
  EXPECT_EQ(SaveLoader::GetPlayerMoney(), 108);  // leaving always saves
}

TEST_F(ZonesTest, AWellStockedStorageServesFasterUntilThePlayerLeaves) {
  auto* zone = shop.Zone<StorageZone>(60, PortableType::RedToy, {5, 0, 0}, false);
  zone->_timeToTake = 0.3f;
  // With putting switched off, toys just taken can't go back into the zone and upset the count.
  zone->_canPlayerPutHere = false;
  zone->Init(false);
  Stock(zone, 60, PortableType::RedToy);
  // Room for more than the whole stock, so the stack's limit can't be what slows the takes.
  shop.stack->SetStackLimit(100);
  world.SetFrameTime(0.05f);
  zone->PlayerEntered(shop.player);
  // With 60 in stock the delay on entry is a third of the configured 0.3 s. One second then gives
  // 1 / 0.1 = 10 toys, where the plain delay would give about 3.
  EXPECT_FLOAT_EQ(zone->TimeToTake(), 0.1f);
  world.Step(20);  // 1 s
  EXPECT_NEAR(shop.stack->Count(), 10, 1);
  zone->PlayerLeft();
  EXPECT_FLOAT_EQ(zone->TimeToTake(), 0.3f);
}

TEST_F(ZonesTest, ALongFrameRunsTheTakesThatFitAndDropsTheRest) {
  auto* zone = shop.Zone<StorageZone>(10, PortableType::RedToy, {5, 0, 0}, false);
  zone->_timeToTake = 0.1f;
  zone->_canPlayerPutHere = false;
  zone->Init(false);
  Stock(zone, 10, PortableType::RedToy);
  zone->PlayerEntered(shop.player);
  // A frame of 0.25 s fits two takes of 0.1 s and leaves 0.05 s. If that were kept, the next frame
  // would bring it to 0.11 s and hand over a third toy.
  world.SetFrameTime(0.25f);
  world.Step();
  EXPECT_EQ(shop.stack->Count(), 2);
  world.SetFrameTime(0.06f);
  world.Step();  // the 0.05 s left over was dropped: 0.06 s is not yet a take
  EXPECT_EQ(shop.stack->Count(), 2);
}

TEST_F(ZonesTest, AFullTakerGetsNoToyButMoneyAlwaysAndCollectedMoneyIsSavedAtOnce) {
  auto* shelf = shop.Zone<StorageZone>(3, PortableType::RedToy);
  auto* till = shop.Zone<StorageZone>(3, PortableType::Money, {-5, 0, 0}, false);
  till->_timeToTake = 0.05f;
  till->_canPlayerPutHere = false;
  till->Init(false);
  Stock(shelf, 3, PortableType::RedToy);
  Stock(till, 3, PortableType::Money);
  ASSERT_TRUE(till->IsFull());
  // A limit of one with one toy carried makes the stack full, which is the state both halves of
  // this test need.
  shop.stack->SetStackLimit(1);
  Carry(1);
  ASSERT_TRUE(shop.stack->IsFull());
  EXPECT_FALSE(shelf->TakeInto(shop.stack.get()));
  EXPECT_EQ(shelf->Count(), 3);

  // The stack is still full, so these bills get through only because money isn't held back by the
  // limit. Three takes at 0.05 s need about 0.15 s, and the rest of the 0.35 s is for their
  // flight.
  till->PlayerEntered(shop.player);
  world.RunFor(0.35f);
  // The player still stands at the till, and what reached the wallet is already saved.
  EXPECT_TRUE(till->IsPlayerInside());
  EXPECT_EQ(shop.wallet.Balance(), 100 + 3 * ShopFixture::kBill);
  EXPECT_EQ(SaveLoader::GetPlayerMoney(), 100 + 3 * ShopFixture::kBill);
  EXPECT_EQ(till->Count(), 0);
}

TEST_F(ZonesTest, TheStockLabelShowsCountAndCapacity) {
  auto* zone = shop.Zone<StorageZone>(12, PortableType::RedToy, {5, 0, 0}, false);
  auto* text = world.Create("Label")->AddComponent<engine::Text>();
  // The label is attached before Init because Init itself writes the first text, "0/12".
  zone->_itemsCountText.Reset(text);
  std::vector<int> stock;
  auto sub = zone->StockChanged.AddLambda([&](int n) { stock.push_back(n); });
  zone->Init(false);
  EXPECT_EQ(text->text(), "0/12");
  Stock(zone, 3, PortableType::RedToy);
  EXPECT_EQ(text->text(), "3/12");
  // The listener was there before Init, yet the list starts at 1: setting the label up raises no
  // stock change, and each put raises one.
  EXPECT_EQ(stock, (std::vector<int>{1, 2, 3}));
}

TEST_F(ZonesTest, TheMoneySpawnerPaysBillsOnItsTimerWhileThereIsRoom) {
  auto* spawner = shop.Zone<MoneySpawnerZone>(5, PortableType::Money, {5, 0, 0}, false);
  // Two bills each second into a zone for five, with the player barred from taking, so only the
  // timer changes the count.
  spawner->_incomeCount = 2;
  spawner->_delayToIncome = 1;
  spawner->_index = 4;
  spawner->_canPlayerTakeHere = false;
  auto* point = world.Create("SpawnPoint")->transform();
  point->SetPosition({5, 3, 0});
  spawner->_moneySpawnPoint.Reset(point);
  auto* bar = world.Create("Bar")->AddComponent<engine::Image>();
  spawner->_filledImage.Reset(bar);
  spawner->Init(false);
  world.RunFor(0.5f);
  EXPECT_EQ(spawner->Count(), 0);
  EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.05f);
  // 1.05 s have now passed, just over one delay, so exactly one income of two bills is there and
  // saved under index 4.
  world.RunFor(0.55f);
  EXPECT_EQ(spawner->Count(), 2);
  EXPECT_EQ(SaveLoader::GetCashMachine(4), 2);
  for (auto& bill : spawner->Container()->Items())
    EXPECT_EQ(static_cast<Money*>(bill.get())->value(), ShopFixture::kBill);
  // Incomes at 2, 3 and 4 s would bring the total to 8. The third income finds one place left and
  // adds a single bill.
  world.RunFor(3);
  EXPECT_EQ(spawner->Count(), 5);  // full: the rest of the income is skipped
  EXPECT_EQ(SaveLoader::GetCashMachine(4), 5);
}

TEST_F(ZonesTest, TheWasteBinThrowsAwayWhatArrivesAndNeverFills) {
  auto* bin = shop.Zone<WasteBinZone>(1, PortableType::Any);
  bin->_timeToPut = 0.1f;
  // These references turn false once their toy is destroyed, which is how the last checks see that
  // the toys are really gone.
  std::vector<engine::Ref<ToyREF>> toys;
  for (int i = 0; i < 3; ++i) {
    toys.emplace_back(shop.Toy());
    shop.stack->PlaceInstantly(toys.back().get());
  }
  Money* bill = shop.Bill();
  // The bill gets a value of 50 by hand. After the bin is done with it, it lies in the pool with
  // the standard value again, so a reused bill doesn't bring an old amount along.
  bill->SetValue(50);
  EXPECT_TRUE(bin->Put(bill, false));
  // The bin has room for one, but an accepted item is never counted, not even just after the put.
  EXPECT_EQ(bin->Count(), 0);
  bin->PlayerEntered(shop.player);
  world.RunFor(1);
  EXPECT_EQ(shop.stack->Count(), 0);
  EXPECT_EQ(bin->Count(), 0);
  EXPECT_FALSE(bin->IsFull());
  for (auto& toy : toys) EXPECT_FALSE(toy);
  EXPECT_TRUE(shop.InPool(bill));
  EXPECT_EQ(bill->value(), ShopFixture::kBill);
}

}  // namespace
