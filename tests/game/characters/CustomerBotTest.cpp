#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "game/characters/BotParameters.h"
#include "game/characters/CustomerBOT.h"
#include "game/characters/CustomerSpawner.h"
#include "game/framework/CamerasHandler.h"
#include "game/framework/IntCallbackArgs.h"
#include "game/framework/SaveLoader.h"
#include "game/shop/CashMachineMarker.h"
#include "game/shop/ConveyorREF.h"
#include "game/shop/EventNames.h"
#include "game/shop/GiftBoxWithToys.h"
#include "game/shop/GiftsZone.h"
#include "game/shop/ShelfMarker.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ToyBasketMarker.h"
#include "game/shop/ZonesRegistry.h"
#include "tests/game/characters/BotFixture.h"
#include "tests/game/framework/FrameworkFixture.h"
#include "tests/game/shop/ZoneFixture.h"

namespace {

// A small shop on a floor: registered shelves with a production line of their kind each, a
// cash machine and a door; customers come from the real template.
struct SmallShop {
  explicit SmallShop(engine::testing::World& w) : world(w), zones(w), bots(w, 40.0f) {
    door = bots.Point({0, 0, -12}, "Door");
    customerTemplate = engine::Template::Load("templates/Customer.json")->root()->GetComponent<CustomerBOT>();
  }
  StorageZone* Shelf(PortableType kind, engine::Vector3 at, int stock) {
    auto* shelf = zones.Zone<StorageZone>(4, kind, at, false);
    auto* marker = shelf->gameObject()->AddComponent<ShelfMarker>();
    marker->_pointToPickFromBot.Reset(bots.Point(at + engine::Vector3{0, 0, -1.5f}));
    shelf->Init(false);
    registry.Register(shelf);
    Line(kind);
    for (int i = 0; i < stock; ++i) shelf->Put(zones.Toy(kind, 10), true);
    return shelf;
  }
  // A line needs no parts to say what it makes.
  void Line(PortableType kind) {
    auto* line = world.Create("Line")->AddComponent<ConveyorREF>();
    line->_portableTypeToProduct = kind;
    registry.Register(line);
  }
  StorageZone* Till(engine::Vector3 at) {
    auto* cash = zones.Zone<StorageZone>(40, PortableType::Money, at, false);
    cashMarker = cash->gameObject()->AddComponent<CashMachineMarker>();
    cashMarker->_cashMachineZone.Reset(cash);
    cashMarker->_pointToPickFromBot.Reset(bots.Point(at + engine::Vector3{0, 0, -1.5f}));
    cash->Init(false);
    registry.Register(cash);
    return cash;
  }
  void Spawner() { spawner = std::make_unique<CustomerSpawner>(ItemStackPoints(), customerTemplate); }
  std::vector<engine::Ref<engine::Transform>> ItemStackPoints() { return {door}; }

  engine::testing::World& world;
  ZoneFixture zones;
  BotFixture bots;
  ZonesRegistry registry;
  engine::Transform* door;
  CustomerBOT* customerTemplate;
  CashMachineMarker* cashMarker = nullptr;
  std::unique_ptr<CustomerSpawner> spawner;
};

// A whole visit on the real template: the shelves in list order, then the till, where it pays
// the price of its toys once someone attends, then out by the door, where it is removed.
TEST(CustomerBotTest, ShopsInListOrderPaysAndLeaves) {
  engine::testing::World world;
  SmallShop shop(world);
  auto* red = shop.Shelf(PortableType::RedToy, {-6, 0, 0}, 2);
  auto* blue = shop.Shelf(PortableType::BlueToy, {6, 0, 0}, 2);
  auto* cash = shop.Till({0, 0, 6});
  shop.Spawner();
  world.Step();
  auto* customer = engine::Instantiate(shop.customerTemplate, shop.door);
  engine::Ref<CustomerBOT> ref(customer);
  customer->_chanceToTakeGiftBox = 0.0f;
  customer->Init({PortableType::BlueToy, PortableType::RedToy});
  EXPECT_EQ(customer->TargetZone(), blue);
  EXPECT_EQ(customer->_stateMachine->GetInteger(BotParameters::ToysCountToBuy), 2);
  world.RunFor(15.0f);
  EXPECT_EQ(blue->Count(), 1);
  EXPECT_EQ(red->Count(), 1);
  EXPECT_EQ(customer->TargetZone(), cash);
  EXPECT_EQ(cash->Count(), 0) << "nobody at the till yet";
  shop.cashMarker->SetAttended();
  world.RunFor(15.0f);
  EXPECT_EQ(cash->Count(), 4) << "20 in bills of 5";
  EXPECT_FALSE(ref) << "gone through the door";
}

// Waiting at an empty shelf with empty hands: after 10 s it leaves unhappy and pays nothing.
TEST(CustomerBotTest, GivesUpAfterTenSecondsWithEmptyHands) {
  engine::testing::World world;
  SmallShop shop(world);
  shop.Shelf(PortableType::RedToy, {-6, 0, 0}, 0);
  auto* cash = shop.Till({0, 0, 6});
  shop.Spawner();
  world.Step();
  auto* customer = engine::Instantiate(shop.customerTemplate, shop.door);
  engine::Ref<CustomerBOT> ref(customer);
  customer->Init({PortableType::RedToy});
  world.RunFor(8.0f);  // there, and waiting
  EXPECT_FALSE(customer->Leaving());
  world.RunFor(9.0f);
  EXPECT_TRUE(customer->Leaving());
  world.RunFor(15.0f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(cash->Count(), 0);
}

}  // namespace

namespace {

// The wait between customers: 5 to 10 s, half a second less per full shelf; lists as long as
// the caller allows.
TEST(CustomerSpawnerTest, DelaysAndListLengths) {
  engine::testing::World world;
  SmallShop shop(world);
  auto* a = shop.Shelf(PortableType::RedToy, {-6, 0, 0}, 4);
  auto* b = shop.Shelf(PortableType::BlueToy, {6, 0, 0}, 4);
  shop.Shelf(PortableType::GreenToy, {0, 0, 0}, 0);
  ASSERT_TRUE(a->IsFull() && b->IsFull());
  shop.Spawner();
  for (int i = 0; i < 100; ++i) {
    float d = shop.spawner->ComputeSpawnDelay();
    ASSERT_GE(d, 4.0f);
    ASSERT_LE(d, 9.0f);
  }
  for (int i = 0; i < 100; ++i) {
    auto list = shop.spawner->MakeShoppingList(3);
    ASSERT_GE(list.size(), 1u);
    ASSERT_LE(list.size(), 3u);
  }
}

TEST(CustomerSpawnerTest, NothingOnSaleBringsNobody) {
  engine::testing::World bare;
  SmallShop empty(bare);
  auto* shelf = empty.zones.Zone<StorageZone>(4, PortableType::PurpleToy, {0, 0, 0}, false);
  shelf->gameObject()->AddComponent<ShelfMarker>();
  shelf->Init(false);
  empty.registry.Register(shelf);  // a shelf whose kind no line makes
  empty.Line(PortableType::RedToy);
  auto* basket = empty.zones.Zone<StorageZone>(4, PortableType::PurpleToy, {0, 0, 6}, false);
  basket->gameObject()->AddComponent<ToyBasketMarker>();  // a basket makes nothing
  basket->Init(false);
  empty.registry.Register(basket);
  empty.Spawner();
  EXPECT_TRUE(empty.spawner->MakeShoppingList(5).empty());
  empty.spawner->SpawnNow();
  empty.spawner->EnableSpawning();
  bare.RunFor(0.1f);
  for (int i = 0; i < 20 * 60; ++i) empty.spawner->Tick(1.0f / 60.0f);
  EXPECT_TRUE(empty.spawner->Customers().empty());
}

// The tutorial's customer comes at once with one entry, spawning on or off; the regular ones
// come on the timer and never more than four per shelf; a leaving customer is sent to the
// nearest door that is open.
TEST(CustomerSpawnerTest, SpawnNowTheCapAndTheDoors) {
  engine::testing::World world;
  SmallShop shop(world);
  shop.Shelf(PortableType::RedToy, {-6, 0, 0}, 4);
  shop.Spawner();
  world.Step();
  shop.spawner->SpawnNow();
  ASSERT_EQ(shop.spawner->Customers().size(), 1u);
  EXPECT_EQ(shop.spawner->Customers()[0]->FullShoppingList().size(), 1u);

  shop.spawner->EnableSpawning();
  std::size_t most = 0;
  for (int i = 0; i < 60 * 60; ++i) {
    shop.spawner->Tick(1.0f / 60.0f);
    world.Step();
    most = std::max(most, shop.spawner->Customers().size());
  }
  EXPECT_LE(most, static_cast<std::size_t>(CustomerSpawner::CustomersPerShelf));
  EXPECT_GE(most, 2u);

  auto* near = shop.bots.Point({0, 0, -3});
  near->gameObject()->SetActive(false);
  CustomerSpawner doors({engine::Ref<engine::Transform>(shop.door), engine::Ref<engine::Transform>(near)},
                        shop.customerTemplate);
  EXPECT_EQ(doors.NearestSpawnPoint(shop.bots.Point({0, 0, 0})), shop.door)
      << "an unopened door doesn't count";
}

// The spawner's books: what its customers paid counts while they are inside and after they have
// gone, and matches the money that reached the till.
TEST(CustomerSpawnerTest, TheTakingsOfCustomersInsideAndGone) {
  engine::testing::World world;
  SmallShop shop(world);
  shop.Shelf(PortableType::RedToy, {-6, 0, 0}, 4);
  auto* cash = shop.Till({0, 0, 6});
  shop.cashMarker->SetAttended();
  shop.Spawner();
  world.Step();
  shop.spawner->SpawnNow();
  ASSERT_EQ(shop.spawner->Customers().size(), 1u);
  engine::Ref<CustomerBOT> first(shop.spawner->Customers()[0]);
  first->_chanceToTakeGiftBox = 0.0f;
  world.RunFor(30.0f);
  ASSERT_FALSE(first) << "paid and gone";
  EXPECT_EQ(shop.spawner->MoneyTakenFromCustomers(), 10);
  shop.spawner->SpawnNow();
  engine::Ref<CustomerBOT> second(shop.spawner->Customers()[0]);
  second->_chanceToTakeGiftBox = 0.0f;
  for (int i = 0; i < 60 * 30 && second; ++i) {
    world.Step();
    ASSERT_EQ(shop.spawner->MoneyTakenFromCustomers(), 5 * cash->Count())
        << "every bill the customer parts with is in the till";
  }
  EXPECT_FALSE(second);
  EXPECT_EQ(shop.spawner->MoneyTakenFromCustomers(), 20);
}

}  // namespace

namespace {

// The small shop with a staffed gift table beside the shelf, and the director's cameras and the
// event bus that the first gift on the device calls on.
struct GiftShop : SmallShop {
  explicit GiftShop(engine::testing::World& w, int shelfStock = 2) : SmallShop(w) {
    shelf = Shelf(PortableType::RedToy, {-6, 0, 0}, shelfStock);
    cash = Till({0, 0, 6});
    gifts = zones.Zone<GiftsZone>(3, PortableType::GiftBox, {6, 0, 0}, false);
    gifts->_giftBoxPref.Reset(
        engine::Template::Load("templates/GiftBox.json")->root()->GetComponent<GiftBoxWithToys>());
    gifts->_giftBoxPoint.Reset(bots.Point({6, 1, 0.5f}));
    gifts->_pickUpPoint.Reset(bots.Point({6, 0, -1.5f}));
    gifts->Init(false);
    gifts->SetAttended();
    registry.Register(gifts);
    cashMarker->SetAttended();

    director = w.Create("Cameras")->AddComponent<CamerasHandler>();
    for (auto* field :
         {&director->_playerCamera, &director->_shopEntranceCamera, &director->_cashMachineCamera,
          &director->_upgradesCamera, &director->_changableCamera}) {
      auto* camera = w.Create("Camera")->AddComponent<engine::VirtualCamera>();
      camera->SetPriority(field == &director->_playerCamera ? 10 : 9);
      field->Reset(camera);
    }
    director->_gifBoxText = w.Create("GiftBoxText");
    director->_gifBoxText->SetActive(false);
    framework.bus->events.emplace_back(EventNames::ShowZone);
    framework.bus->InitEvents();
    framework.bus->Subscribe(EventNames::ShowZone, {this, &GiftShop::OnShowZone});
    Spawner();
    w.Step();
  }
  void OnShowZone(CallbackArgs* args) {
    auto* position = dynamic_cast<IntCallbackArgs*>(args);
    shownZones.push_back(position ? position->IntValue : -1);
  }
  CustomerBOT* Customer(std::vector<PortableType> list) {
    auto* customer = engine::Instantiate(customerTemplate, door);
    customer->_chanceToTakeGiftBox = 1.0f;
    customer->Init(std::move(list));
    return customer;
  }
  // Runs while noting whether the gift shot showed: the caption up and the changeable camera
  // over the others, pointed at the gift table.
  void RunWatchingTheShot(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      world.Step();
      engine::VirtualCamera* shot = director->_changableCamera.get();
      if (director->_gifBoxText->activeSelf() && shot->priority() == CamerasHandler::kShotPriority &&
          shot->follow.get() == gifts->transform())
        ++shotFrames;
    }
  }

  FrameworkFixture framework;
  StorageZone* shelf = nullptr;
  StorageZone* cash = nullptr;
  GiftsZone* gifts = nullptr;
  CamerasHandler* director = nullptr;
  std::vector<int> shownZones;
  int shotFrames = 0;
};

// With the gift chance at 1 the customer takes its toy, has it packed at the staffed gift table,
// takes its own box once, pays the box's value and leaves. The first gift on the device is
// remembered, shown with the camera and opens the packer's hire (list position 18); the next
// customer's gift shows nothing more.
TEST(CustomerBotTest, TakesOneGiftBoxAndPaysForIt) {
  engine::testing::World world;
  GiftShop shop(world);
  engine::Ref<CustomerBOT> ref(shop.Customer({PortableType::RedToy}));
  shop.RunWatchingTheShot(20.0f);
  EXPECT_TRUE(SaveLoader::IsGiftBoxShowed());
  EXPECT_EQ(shop.shownZones, (std::vector<int>{18}));
  EXPECT_GT(shop.shotFrames, 60) << "the gift table held on screen";
  world.RunFor(20.0f);
  EXPECT_FALSE(ref) << "paid and gone";
  EXPECT_EQ(shop.cash->Count(), 3) << "a box worth 12 (toy of 10 x 1.2): three bills of 5";
  EXPECT_EQ(shop.gifts->Count(), 0);

  shop.shotFrames = 0;
  engine::Ref<CustomerBOT> next(shop.Customer({PortableType::RedToy}));
  shop.RunWatchingTheShot(40.0f);
  EXPECT_FALSE(next) << "paid and gone";
  EXPECT_EQ(shop.cash->Count(), 6) << "the second box was paid for too";
  EXPECT_EQ(shop.shownZones, (std::vector<int>{18})) << "only the first gift opens the hire";
  EXPECT_EQ(shop.shotFrames, 0) << "only the first gift is shown with the camera";
}

bool RunUntil(engine::testing::World& world, const std::function<bool()>& done, float maxSeconds) {
  for (float t = 0.0f; t < maxSeconds; t += world.frameTime()) {
    if (done()) return true;
    world.Step();
  }
  return done();
}

// The customer's patience is shared by all its waits: 9 s spent at an empty shelf leave 1 s,
// less than the packing of its toy takes. The packing does not count, so it still gets its box
// and pays for it rather than leaving empty-handed.
TEST(CustomerBotTest, PackingDoesNotRunDownThePatienceLeftFromAnEmptyShelf) {
  engine::testing::World world;
  GiftShop shop(world, 0);
  CustomerBOT* customer = shop.Customer({PortableType::RedToy});
  engine::Ref<CustomerBOT> ref(customer);
  engine::Transform* shelfPoint = customer->TargetPoint();
  ASSERT_NE(shelfPoint, nullptr);
  ASSERT_TRUE(RunUntil(
      world,
      [&] {
        return engine::Vector3::Distance(customer->transform()->position(), shelfPoint->position()) < 0.5f;
      },
      15.0f));
  world.RunFor(9.0f);
  ASSERT_FALSE(customer->Leaving());
  shop.shelf->Put(shop.zones.Toy(PortableType::RedToy, 10), true);
  ASSERT_TRUE(RunUntil(
      world, [&] { return shop.gifts->IsPackingFor(customer->Stack()); }, 10.0f));
  world.RunFor(30.0f);
  EXPECT_FALSE(ref) << "gone";
  EXPECT_EQ(shop.cash->Count(), 3) << "paid 12 for its box";
}

}  // namespace
