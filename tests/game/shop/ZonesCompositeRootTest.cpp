#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Player.h"
#include "game/framework/IntCallbackArgs.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/BuyZoneREF.h"
#include "game/shop/CashMachineMarker.h"
#include "game/shop/ChoosedToy.h"
#include "game/shop/Money.h"
#include "game/shop/MoneySpawnerZone.h"
#include "game/shop/PopupZone.h"
#include "game/shop/ShelfMarker.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ToyREF.h"
#include "game/shop/ZonesRegistry.h"
#include "game/ui/BasePopup.h"
#include "game/ui/PopupRegistry.h"
#include "game/ui/ToyButtonRegistry.h"
#include "game/ui/UICompositeRoot.h"
#include "tests/game/shop/ZonesFixture.h"

namespace {

class ZonesCompositeRootTest : public ::testing::Test {
 protected:
  ZonesCompositeRootTest() : zones(world) {}

  // A storage zone for an effector to copy (a shelf, a cash machine, a money spawner): active
  // itself, so its copies are, under a switched-off holder, so it never wakes.
  template <class Zone = StorageZone>
  Zone* ZoneTemplate(const char* name, PortableType type, ZoneType zoneType, int places) {
    auto* go = world.Create(name);
    go->transform()->SetParent(zones.templates->transform(), false);
    auto* zone = go->AddComponent<Zone>();
    zone->PortableType = type;
    zone->_typeZone = zoneType;
    zone->_places = zones.shop.Slots(places);
    for (auto& p : zone->_places) p->SetParent(go->transform(), false);
    auto* visual = world.Create("Visual");
    visual->transform()->SetParent(go->transform(), false);
    zone->_zoneVisual.Reset(visual->AddComponent<ZoneVisual>());
    return zone;
  }
  StorageZone* ShelfTemplate() {
    StorageZone* shelf = ZoneTemplate("Shelf", PortableType::RedToy, ZoneType::ToysShelfRed, 4);
    shelf->gameObject()->AddComponent<ShelfMarker>();
    return shelf;
  }
  StorageZone* CashTemplate() {
    StorageZone* cash = ZoneTemplate("Cash", PortableType::Money, ZoneType::CashMachine, 5);
    auto* marker = cash->gameObject()->AddComponent<CashMachineMarker>();
    marker->_cashMachineZone.Reset(cash);
    return cash;
  }
  std::vector<std::string> RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& z : ZonesRegistry::Instance->Zones()) names.push_back(z->gameObject()->name());
    return names;
  }

  engine::testing::World world;
  ZonesFixture zones;
};

// The replay completes the saved purchases in their order, so the spawned zones take the
// registry positions they had when their counts were saved.
TEST_F(ZonesCompositeRootTest, TheReplayRebuildsTheRegistryInPurchaseOrder) {
  zones.AddBuyZone(10, ShelfTemplate());
  zones.AddBuyZone(20, CashTemplate());
  SaveWriter::SetBoughtZones({1, 0});
  SaveWriter::SetCashMachine(0, 3);
  zones.Compose();
  zones.Load();
  const auto& registered = ZonesRegistry::Instance->Zones();
  ASSERT_EQ(registered.size(), 2u);
  EXPECT_EQ(registered[0]->TypeZone(), ZoneType::CashMachine);
  EXPECT_EQ(registered[0]->Index(), 0);
  EXPECT_EQ(registered[1]->TypeZone(), ZoneType::ToysShelfRed);
  EXPECT_EQ(registered[1]->Index(), 1);
  // Restored bills are fresh ones, whatever their bills were worth when saved.
  auto* cash = dynamic_cast<StorageZone*>(registered[0].get());
  ASSERT_EQ(cash->Count(), 3);
  for (const auto& item : cash->Container()->Items())
    EXPECT_EQ(static_cast<Money*>(item.get())->value(), ShopFixture::kBill);
  EXPECT_EQ(SaveLoader::GetBoughtZones(), (std::vector<std::int32_t>{1, 0}));
}

struct BadSave {
  const char* what;
  std::vector<std::int32_t> saved;
};

// Saved positions that name no buy zone are passed over; the rest still replay.
TEST(ZonesCompositeRootLoadTest, ABadSavedPositionIsSkipped) {
  for (const BadSave& c : {BadSave{"beyond the list", {7, 0}}, BadSave{"negative", {-1, 0}},
                           BadSave{"not a buy zone", {2, 0}}, BadSave{"twice", {0, 0}}}) {
    engine::testing::World w;
    ZonesFixture z(w);
    z.AddBuyZone(10);
    z.AddBuyZone(10);
    auto* plain = w.Create("Plain")->AddComponent<StorageZone>();
    plain->_zoneVisual.Reset(plain->gameObject()->AddComponent<ZoneVisual>());
    z.root->_zones.emplace_back(plain);
    engine::Ref<BuyZoneREF> first(static_cast<BuyZoneREF*>(z.root->_zones[0].get()));
    engine::Ref<BuyZoneREF> second(static_cast<BuyZoneREF*>(z.root->_zones[1].get()));
    SaveWriter::SetBoughtZones(c.saved);
    z.Compose();
    z.Load();
    w.Step();
    EXPECT_FALSE(first) << c.what;
    EXPECT_TRUE(second) << c.what;
    EXPECT_TRUE(plain->IsAlive()) << c.what;
  }
}

TEST_F(ZonesCompositeRootTest, CompletingAZoneTwiceRecordsItOnce) {
  BuyZoneREF* zone = zones.AddBuyZone(10);
  zones.AddBuyZone(10);
  zones.Compose();
  zone->CompleteZone(false, true);
  zone->CompleteZone(false, false);
  EXPECT_EQ(SaveLoader::GetBoughtZones(), std::vector<std::int32_t>{0});
}

// Every purchase keeps the balance it left, so a restart finds the money the zone cost gone.
TEST_F(ZonesCompositeRootTest, APurchaseSavesThePlayersBalance) {
  auto wallet = std::make_shared<Wallet>(70);
  world.Create("Player")->AddComponent<Player>()->InitPlayer(wallet, nullptr, nullptr, nullptr);
  BuyZoneREF* zone = zones.AddBuyZone(10);
  zones.Compose();
  zone->CompleteZone(false, false);
  EXPECT_EQ(SaveLoader::GetPlayerMoney(), 70);
}

// The zones root opens the window of the popup zone the player steps into through the UI
// root's registry, and stops once it is switched off.
TEST_F(ZonesCompositeRootTest, APopupZoneOpensThePopupOfItsKindUntilTheRootIsOff) {
  auto registry = std::make_shared<PopupRegistry>();
  std::vector<BasePopup*> popups;
  for (PopupZoneType type : {PopupZoneType::ConstructorZone, PopupZoneType::UpgradeZone}) {
    auto* rt = world.Create("Popup")->ReplaceTransform<engine::RectTransform>();
    rt->SetAnchoredPosition({0, -1920});
    auto* popup = rt->gameObject()->AddComponent<BasePopup>();
    popup->_popupType = type;
    popup->InitPopup();
    registry->RegisterPopup(popup);
    popups.push_back(popup);
  }
  std::vector<int> opened;
  auto c0 = popups[0]->Opened.AddLambda([&] { opened.push_back(0); });
  auto c1 = popups[1]->Opened.AddLambda([&] { opened.push_back(1); });
  auto* ui = world.Create("UI")->AddComponent<UICompositeRoot>();
  ui->SetPopupRegistry(registry);
  zones.root->_uICompositeRoot.Reset(ui);
  zones.Compose();

  PopupZone::PopupZoneEntered.Invoke(PopupZoneType::UpgradeZone);
  PopupZone::PopupZoneEntered.Invoke(PopupZoneType::ConstructorZone);
  EXPECT_EQ(opened, (std::vector<int>{1, 0}));
  zones.root->gameObject()->SetActive(false);
  PopupZone::PopupZoneEntered.Invoke(PopupZoneType::UpgradeZone);
  EXPECT_EQ(opened, (std::vector<int>{1, 0}));
}

TEST_F(ZonesCompositeRootTest, ShowZoneActivatesAListedZoneAndIgnoresOthers) {
  BuyZoneREF* zone = zones.AddBuyZone(10);
  zone->gameObject()->SetActive(false);
  zones.Compose();
  for (int outside : {-1, 1, 18}) {
    IntCallbackArgs args(outside);
    zones.root->OnShowZone(&args);
  }
  zones.root->OnShowZone(nullptr);
  EXPECT_FALSE(zone->gameObject()->activeSelf());
  IntCallbackArgs first(0);
  zones.root->OnShowZone(&first);
  EXPECT_TRUE(zone->gameObject()->activeSelf());
}

// A shelf's count is saved as toys land, and emptying it saves 0: nothing comes back from an
// empty shelf at the next start.
TEST_F(ZonesCompositeRootTest, AShelfEmptiedSavesZero) {
  BuyZoneREF* buy = zones.AddBuyZone(10, ShelfTemplate());
  zones.Compose();
  buy->CompleteZone(false, false);
  auto* shelf = dynamic_cast<StorageZone*>(ZonesRegistry::Instance->Zones().at(0).get());
  ASSERT_NE(shelf, nullptr);
  ASSERT_TRUE(shelf->Put(zones.shop.Toy(), false));
  ASSERT_TRUE(shelf->Put(zones.shop.Toy(), false));
  EXPECT_EQ(SaveLoader::GetToysOnShelfs().at(0), 2);
  ItemStack taker(zones.shop.Slots(3), 3, false);
  ASSERT_TRUE(shelf->TakeInto(&taker));
  EXPECT_EQ(SaveLoader::GetToysOnShelfs().at(0), 1);
  ASSERT_TRUE(shelf->TakeInto(&taker));
  EXPECT_EQ(SaveLoader::GetToysOnShelfs().at(0), 0);
}

// Shelves get back their saved number of toys, each a fresh, whole copy of the best toy bought
// of the shelf's colour; what can't be restored is left as saved.
TEST_F(ZonesCompositeRootTest, ShelfToysComeBackAsTheBestBoughtToyOfTheirColour) {
  auto* catalogue = engine::Instantiate(engine::Template::Load("templates/production/ToyCatalogue.json"))
                        ->GetComponent<ChoosedToy>();
  catalogue->InitInstance();
  ToyButtonRegistry bought({});
  bought.boughtIndexes = {4, 6};  // two red toys, no blue one
  StorageZone* redShelf = ShelfTemplate();
  StorageZone* blueShelf = ZoneTemplate("BlueShelf", PortableType::BlueToy, ZoneType::ToysShelfBlue, 4);
  blueShelf->gameObject()->AddComponent<ShelfMarker>();
  zones.AddBuyZone(10, redShelf);
  zones.AddBuyZone(10, blueShelf);
  zones.AddBuyZone(10, ShelfTemplate());
  SaveWriter::SetBoughtZones({0, 1, 2});
  const std::map<std::int32_t, std::int32_t> saved{{0, 3}, {1, 2}, {2, 9}, {7, 2}, {-1, 1}};
  SaveWriter::SetToysOnShelfs(saved);
  zones.Compose();
  zones.Load();

  const auto& shelves = ZonesRegistry::Instance->Zones();
  ASSERT_EQ(shelves.size(), 3u);
  struct Case {
    std::size_t position;
    int count;
  };
  for (Case c : {Case{0, 3}, Case{1, 0}, Case{2, 4}}) {
    auto* shelf = dynamic_cast<StorageZone*>(shelves[c.position].get());
    ASSERT_EQ(shelf->Count(), c.count) << c.position;
    for (const auto& item : shelf->Container()->Items()) {
      auto* toy = dynamic_cast<ToyREF*>(item.get());
      ASSERT_NE(toy, nullptr);
      EXPECT_EQ(toy->toyName(), ToyName::Fennow);
      EXPECT_NE(toy, catalogue->_toys[6].get());
      EXPECT_TRUE(toy->gameObject()->activeInHierarchy());
      EXPECT_NEAR(toy->_head->transform()->localPosition().magnitude(), 0.0f, 1e-4f) << "put together";
    }
  }
  EXPECT_EQ(SaveLoader::GetToysOnShelfs(), saved) << "restoring rewrites nothing";
  ItemStack taker(zones.shop.Slots(3), 3, false);
  ASSERT_TRUE(dynamic_cast<StorageZone*>(shelves[0].get())->TakeInto(&taker));
  EXPECT_EQ(SaveLoader::GetToysOnShelfs().at(0), 2);
  EXPECT_EQ(SaveLoader::GetToysOnShelfs().at(1), 2) << "kept for when the colour has a toy";
}

// The money spawner keeps its bills under the cash key too, and gets them back like the till.
TEST_F(ZonesCompositeRootTest, MoneySpawnerStockIsRestored) {
  auto* spawner = ZoneTemplate<MoneySpawnerZone>("Spawner", PortableType::Money, ZoneType::Default, 6);
  spawner->_delayToIncome = 1000.0f;
  zones.AddBuyZone(10, spawner);
  SaveWriter::SetBoughtZones({0});
  SaveWriter::SetCashMachine(0, 4);
  zones.Compose();
  zones.Load();
  auto* restored = dynamic_cast<MoneySpawnerZone*>(ZonesRegistry::Instance->Zones().at(0).get());
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->Count(), 4);
  EXPECT_EQ(SaveLoader::GetCashMachine(0), 4);
}

// Once a customer has asked for a gift, the packer's hire (position 18) is open at every start.
TEST_F(ZonesCompositeRootTest, TheGiftPackersHireIsShownAtLoadOnceAGiftWasAsked) {
  for (int i = 0; i <= ZonesCompositeRoot::kGiftZonePosition; ++i) zones.AddBuyZone(10);
  engine::GameObject* packer = zones.root->_zones.back()->gameObject();
  packer->SetActive(false);
  zones.Compose();
  zones.Load();
  EXPECT_FALSE(packer->activeSelf()) << "no gift asked for yet";
  SaveWriter::SetGiftBoxShowed();
  zones.Load();
  EXPECT_TRUE(packer->activeSelf());
  EXPECT_TRUE(SaveLoader::GetBoughtZones().empty());
}

TEST_F(ZonesCompositeRootTest, AFreshGameCompletesNothing) {
  BuyZoneREF* zone = zones.AddBuyZone(10, ShelfTemplate());
  zones.Compose();
  zones.Load();
  EXPECT_TRUE(zone->IsAlive());
  EXPECT_TRUE(ZonesRegistry::Instance->Zones().empty());
  EXPECT_TRUE(SaveLoader::GetBoughtZones().empty());
}

}  // namespace
