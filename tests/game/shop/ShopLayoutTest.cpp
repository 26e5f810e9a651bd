#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/BuyZoneEffector.h"
#include "game/shop/BuyZoneREF.h"
#include "game/shop/CashMachineMarker.h"
#include "game/shop/ConveyorREF.h"
#include "game/shop/InstantBotSpawnerAfterBuy.h"
#include "game/shop/InstantWorkerSpawner.h"
#include "game/shop/MoneySpawnerZone.h"
#include "game/shop/NewArea.h"
#include "game/shop/PopupZone.h"
#include "game/shop/ShelfMarker.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ToyBasketMarker.h"
#include "game/shop/WasteBinZone.h"
#include "game/shop/ZonesCompositeRoot.h"

namespace {

// The shop's floor plan as the shop scene instances it, read as data: nothing in it wakes.
class ShopLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    layout = engine::Template::Load("templates/shop/Layout.json");
    ASSERT_NE(layout, nullptr);
    root = layout->root()->GetComponentInChildren<ZonesCompositeRoot>(true);
    ASSERT_NE(root, nullptr);
  }
  // Active at the start of a game: it and everything above it in the plan.
  bool OpenAtStart(const engine::GameObject* go) const {
    const engine::Transform* top = layout->root()->transform()->parent();
    for (const engine::Transform* t = go->transform(); t && t != top; t = t->parent())
      if (!t->gameObject()->activeSelf()) return false;
    return true;
  }

  BuyZoneREF* Buy(std::size_t position) const {
    return dynamic_cast<BuyZoneREF*>(root->_zones.at(position).get());
  }
  static ZoneREF* Spawned(const BuyZoneREF* zone) {
    return zone && zone->_zoneEffector ? zone->_zoneEffector->ZoneToSpawn() : nullptr;
  }
  template <class T>
  static T* SpawnedAs(const BuyZoneREF* zone) {
    ZoneREF* z = Spawned(zone);
    return z ? z->gameObject()->GetComponent<T>() : nullptr;
  }
  // Positions of the buy zones that buying `zone` shows.
  std::vector<std::size_t> Reveals(const BuyZoneREF* zone) const {
    std::vector<std::size_t> out;
    for (const auto& shown : zone->_zoneEffector->_objectsToShow)
      for (std::size_t i = 0; i < root->_zones.size(); ++i)
        if (root->_zones[i] && shown.get() == root->_zones[i]->gameObject()) out.push_back(i);
    return out;
  }
  bool RevealedBySomeone(std::size_t position) const {
    for (std::size_t i = 0; i < root->_zones.size(); ++i)
      if (BuyZoneREF* b = Buy(i)) {
        auto r = Reveals(b);
        if (std::find(r.begin(), r.end(), position) != r.end()) return true;
      }
    return false;
  }

  engine::testing::World world;
  engine::Template* layout = nullptr;
  ZonesCompositeRoot* root = nullptr;
};

// Positions are save keys: a shipped layout only grows at its end.
TEST_F(ShopLayoutTest, PositionsKeepTheirZones) {
  const std::vector<std::string> shipped{
      "BuyBlueShelf",    "BuyCashDesk",     "BuyBlueLine",     "BuyCashierHire",    "BuyRedShelf",
      "BuyRedLine",      "BuyCarrierHire1", "BuyMoneySpawner", "BuyOpenArea2",      "BuyGreenShelf",
      "BuyGreenLine",    "BuyBlueShelf2",   "BuyCarrierHire2", "BuyYellowShelf",    "BuyYellowLine",
      "BuyGiftTable",    "BuyOpenArea3",    "BuyPurpleShelf",  "BuyGiftPackerHire", "BuyPurpleLine",
      "BuyCarrierHire3", "BuyRedShelf2",    "BuyGreenShelf2",  "BuyUpgradeZone",    "WasteBin"};
  ASSERT_GE(root->_zones.size(), shipped.size());
  for (std::size_t i = 0; i < shipped.size(); ++i) {
    ASSERT_TRUE(root->_zones[i]) << i;
    EXPECT_EQ(root->_zones[i]->gameObject()->name(), shipped[i]) << i;
  }
}

// The tutorial's first three stages: one buy zone at start, each purchase revealing exactly the
// next one; together a shelf, the cash machine and, last, the line of the shelf's colour, and
// none of them a hire that would complete a second zone.
TEST_F(ShopLayoutTest, TheFirstThreePurchasesAreTheTutorialsChain) {
  std::vector<std::size_t> openAtStart;
  for (std::size_t i = 0; i < root->_zones.size(); ++i)
    if (Buy(i) && OpenAtStart(Buy(i)->gameObject())) openAtStart.push_back(i);
  ASSERT_EQ(openAtStart, std::vector<std::size_t>{0});
  BuyZoneREF* shelfZone = Buy(0);
  ASSERT_EQ(Reveals(shelfZone), std::vector<std::size_t>{1});
  BuyZoneREF* cashZone = Buy(1);
  ASSERT_EQ(Reveals(cashZone), std::vector<std::size_t>{2});
  BuyZoneREF* lineZone = Buy(2);

  auto* shelf = SpawnedAs<StorageZone>(shelfZone);
  ASSERT_TRUE(shelf && shelf->gameObject()->GetComponent<ShelfMarker>());
  ASSERT_TRUE(SpawnedAs<CashMachineMarker>(cashZone));
  auto* line = SpawnedAs<ConveyorREF>(lineZone);
  ASSERT_TRUE(line && line->_basketZone && line->_basketZone->gameObject()->GetComponent<ToyBasketMarker>());
  EXPECT_EQ(line->_portableTypeToProduct, shelf->PortableType);
  for (BuyZoneREF* z : {shelfZone, cashZone, lineZone}) {
    EXPECT_FALSE(SpawnedAs<InstantWorkerSpawner>(z)) << z->gameObject()->name();
    EXPECT_FALSE(SpawnedAs<InstantBotSpawnerAfterBuy>(z)) << z->gameObject()->name();
    EXPECT_EQ(z->_areaNumber, 1);
  }
}

TEST_F(ShopLayoutTest, EveryColourHasAShelfAndALine) {
  std::set<int> shelves, lines;
  for (std::size_t i = 0; i < root->_zones.size(); ++i) {
    auto* storage = SpawnedAs<StorageZone>(Buy(i));
    if (storage && storage->gameObject()->GetComponent<ShelfMarker>())
      shelves.insert(static_cast<int>(storage->PortableType));
    // A line makes its colour and fills a basket of that colour, where the carriers look.
    if (auto* line = SpawnedAs<ConveyorREF>(Buy(i))) {
      ASSERT_TRUE(line->_basketZone && line->_basketZone->gameObject()->GetComponent<ToyBasketMarker>());
      EXPECT_EQ(line->_basketZone->PortableType, line->_portableTypeToProduct);
      ASSERT_TRUE(line->_conveyorProducting);
      EXPECT_EQ(line->_conveyorProducting->_basketToPut.get(), line->_basketZone.get());
      ASSERT_TRUE(line->_terminalZone);
      EXPECT_EQ(line->_terminalZone->_popupZoneType, PopupZoneType::ConstructorZone);
      lines.insert(static_cast<int>(line->_portableTypeToProduct));
    }
  }
  const std::set<int> colours{1, 2, 3, 4, 5};
  EXPECT_EQ(shelves, colours);
  EXPECT_EQ(lines, colours);
}

TEST_F(ShopLayoutTest, PositionEighteenIsTheHiddenGiftPackerHire) {
  ASSERT_GE(root->_zones.size(), 19u);
  BuyZoneREF* packer = Buy(ZonesCompositeRoot::kGiftZonePosition);
  ASSERT_NE(packer, nullptr);
  EXPECT_FALSE(packer->gameObject()->activeSelf());
  EXPECT_FALSE(RevealedBySomeone(ZonesCompositeRoot::kGiftZonePosition));
  EXPECT_TRUE(SpawnedAs<InstantWorkerSpawner>(packer));
  // The table it staffs is an ordinary purchase of a later area.
  bool giftTable = false;
  for (std::size_t i = 0; i < root->_zones.size(); ++i)
    if (ZoneREF* z = Spawned(Buy(i)); z && z->TypeZone() == ZoneType::GiftBox) {
      giftTable = true;
      EXPECT_GE(Buy(i)->_areaNumber, 2);
      EXPECT_TRUE(RevealedBySomeone(i));
    }
  EXPECT_TRUE(giftTable);
}

// Hires, spawner, bin, upgrade zone and areas: what the rest of the game expects to find.
TEST_F(ShopLayoutTest, TheShopHasItsStaffAreasAndSpecialZones) {
  std::set<int> carrierAreas, areas;
  int cashiers = 0, moneySpawners = 0, bins = 0, hiddenUpgrade = 0;
  const BuyZoneREF* cashDesk = nullptr;
  for (std::size_t i = 0; i < root->_zones.size(); ++i) {
    if (auto* bin = dynamic_cast<WasteBinZone*>(root->_zones[i].get())) {
      ++bins;
      EXPECT_FALSE(bin->gameObject()->activeSelf());
    }
    BuyZoneREF* b = Buy(i);
    if (!b) continue;
    if (SpawnedAs<InstantBotSpawnerAfterBuy>(b)) carrierAreas.insert(b->_areaNumber);
    if (SpawnedAs<MoneySpawnerZone>(b)) ++moneySpawners;
    if (SpawnedAs<CashMachineMarker>(b)) cashDesk = b;
    if (auto* popup = SpawnedAs<PopupZone>(b); popup && popup->_popupZoneType == PopupZoneType::UpgradeZone &&
                                               !b->gameObject()->activeSelf() && !RevealedBySomeone(i))
      ++hiddenUpgrade;
    for (const auto& shown : b->_zoneEffector->_objectsToShow)
      if (shown)
        if (auto* area = shown->GetComponent<NewArea>()) areas.insert(area->_areaNumber);
  }
  for (std::size_t i = 0; i < root->_zones.size(); ++i)
    if (BuyZoneREF* b = Buy(i);
        b && SpawnedAs<InstantWorkerSpawner>(b) && i != ZonesCompositeRoot::kGiftZonePosition) {
      ++cashiers;
      ASSERT_NE(cashDesk, nullptr);
      EXPECT_LT(engine::Vector3::Distance(b->transform()->position(), cashDesk->transform()->position()),
                4.0f);
    }
  EXPECT_EQ(cashiers, 1);
  EXPECT_EQ(moneySpawners, 1);
  EXPECT_EQ(bins, 1);
  EXPECT_EQ(hiddenUpgrade, 1);
  EXPECT_EQ(areas, (std::set<int>{2, 3}));
  EXPECT_EQ(carrierAreas, (std::set<int>{1, 2, 3}));
}

// No zone costs less than the one that revealed it, and the prices span tens to thousands.
TEST_F(ShopLayoutTest, PricesRiseAlongEveryChain) {
  int cheapest = 1 << 30, dearest = 0;
  for (std::size_t i = 0; i < root->_zones.size(); ++i) {
    BuyZoneREF* b = Buy(i);
    if (!b) continue;
    cheapest = std::min(cheapest, b->_zoneCost);
    dearest = std::max(dearest, b->_zoneCost);
    for (std::size_t next : Reveals(b)) {
      ASSERT_NE(Buy(next), nullptr) << next;
      EXPECT_GE(Buy(next)->_zoneCost, b->_zoneCost) << i << " -> " << next;
    }
  }
  EXPECT_LT(cheapest, 100);
  EXPECT_GE(dearest, 1000);
}

}  // namespace

// The till's full sign and every buy zone's ad button are popped in by scaling them from 0 to 1,
// then their punch is played. Set to that scale, each must stay the size of a sign over its
// zone, not of a canvas in pixels; a punch that played by itself would shake the sign at 0.
TEST_F(ShopLayoutTest, SignsPoppedInToFullScaleStaySignSized) {
  auto widthInMetres = [](engine::Transform* t) {
    t->SetLocalScale({1, 1, 1});
    auto* r = dynamic_cast<engine::RectTransform*>(t);
    return r ? r->sizeDelta().x * t->lossyScale().x : 1e9f;
  };
  std::vector<std::pair<std::string, engine::Transform*>> signs;
  for (std::size_t i = 0; i < root->_zones.size(); ++i) {
    BuyZoneREF* b = Buy(i);
    if (!b) continue;
    ASSERT_NE(b->_buyFromRewardButton.get(), nullptr) << "position " << i;
    signs.emplace_back("the ad button of position " + std::to_string(i),
                       b->_buyFromRewardButton->transform());
    if (auto* till = SpawnedAs<CashMachineMarker>(b)) {
      ASSERT_NE(till->_fullCashPopup.get(), nullptr);
      signs.emplace_back("the till's full sign", till->_fullCashPopup.get());
    }
  }
  ASSERT_GT(signs.size(), 20u);
  for (auto& [what, t] : signs) {
    const float w = widthInMetres(t);
    EXPECT_GT(w, 0.5f) << what;
    EXPECT_LT(w, 4.0f) << what;
    auto* punch = t->gameObject()->GetComponent<engine::TweenAnimation>();
    ASSERT_NE(punch, nullptr) << what;
    EXPECT_FALSE(punch->autoPlay) << what;
  }
}
