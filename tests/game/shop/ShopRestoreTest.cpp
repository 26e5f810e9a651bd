#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "game/framework/PoolStorage.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/BuyZoneREF.h"
#include "game/shop/CashMachineMarker.h"
#include "game/shop/ContainerZoneVisual.h"
#include "game/shop/ConveyorREF.h"
#include "game/shop/Money.h"
#include "game/shop/ShelfMarker.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ToyREF.h"
#include "game/shop/ZoneREF.h"
#include "game/shop/ZonesCompositeRoot.h"
#include "game/shop/ZonesRegistry.h"
#include "platform/PlayerPrefs.h"

namespace {

// A player who bought the first three zones and the first blue toy, left toys on the shelf and
// bills in the till and paid part of the cashier's hire comes back: the real game starts and
// every value is in place, and the line makes the toy again.
TEST(ShopRestoreTest, ASavedShopComesBackAsItWasLeft) {
  engine::testing::World world;
  SaveWriter::SetBoughtZones({0, 1, 2});
  // Registry positions follow the purchases: the shelf is 0, the cash machine 1, the line 2
  // (then its terminal and basket).
  SaveWriter::SetToysOnShelfs({{0, 5}});
  SaveWriter::SetCashMachine(1, 7);
  SaveWriter::SetZoneCost(3, 25);
  SaveWriter::SetPlayerMoney(40);
  SaveWriter::SetBoughtToys({0});

  ASSERT_NE(engine::SceneManager::LoadScene(0), nullptr);
  world.RunFor(4.0f);
  ASSERT_NE(engine::SceneManager::GetSceneByName("Shop"), nullptr);

  ZonesRegistry* registry = ZonesRegistry::Instance;
  ASSERT_NE(registry, nullptr);
  const auto zones = registry->Zones();
  ASSERT_GE(zones.size(), 3u);
  EXPECT_TRUE(zones[0]->gameObject()->GetComponent<ShelfMarker>());
  EXPECT_TRUE(zones[1]->gameObject()->GetComponent<CashMachineMarker>());
  EXPECT_TRUE(zones[2]->gameObject()->GetComponent<ConveyorREF>());
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(zones[i]->Index(), static_cast<int>(i));

  auto* shelf = dynamic_cast<StorageZone*>(zones[0].get());
  ASSERT_EQ(shelf->Count(), 5);
  for (const auto& item : shelf->Container()->Items())
    EXPECT_EQ(dynamic_cast<ToyREF*>(item.get())->toyName(), ToyName::BlueTeddy);
  ConveyorProducting* line = zones[2]->GetComponent<ConveyorREF>()->_conveyorProducting.get();
  ASSERT_TRUE(line->productionStarted());
  EXPECT_EQ(line->currentToy()->toyName(), ToyName::BlueTeddy);

  auto* till = dynamic_cast<StorageZone*>(zones[1].get());
  ASSERT_NE(till, nullptr);
  ASSERT_EQ(till->Count(), 7);
  for (const auto& item : till->Container()->Items()) {
    auto* bill = dynamic_cast<Money*>(item.get());
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->value(),
              static_cast<Money*>(PoolStorage::Instance->_moneyPrefab.get())->_oneMoneyRackValue);
  }

  // The cashier's hire, revealed again by the line's purchase, resumes at its saved price.
  ZonesCompositeRoot* root = nullptr;
  for (engine::GameObject* go : engine::SceneManager::GetSceneByName("Shop")->GetRootGameObjects())
    if (auto* r = go->GetComponentInChildren<ZonesCompositeRoot>(true)) root = r;
  ASSERT_NE(root, nullptr);
  for (int bought : {0, 1, 2}) EXPECT_FALSE(root->_zones[static_cast<std::size_t>(bought)]) << bought;
  auto* hire = dynamic_cast<BuyZoneREF*>(root->_zones[3].get());
  ASSERT_NE(hire, nullptr);
  EXPECT_TRUE(hire->gameObject()->activeInHierarchy());
  EXPECT_EQ(hire->DisplayRemaining(), 25);
  EXPECT_EQ(hire->_containerZoneVisual->_countText->text(), "25");
  EXPECT_EQ(SaveLoader::GetBoughtZones(), (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(SaveLoader::GetCashMachine(1), 7);
  EXPECT_EQ(SaveLoader::GetToysOnShelfs().at(0), 5);
  EXPECT_EQ(SaveLoader::GetPlayerMoney(), 40);
  for (const auto& e : world.logs().entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
}

}  // namespace
