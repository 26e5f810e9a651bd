#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CarrierBOT.h"
#include "game/characters/CarrierSpawner.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerMotor.h"
#include "game/framework/SaveKeys.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/monetization/AdManager.h"
#include "game/shop/UpgradeZoneVFX.h"
#include "game/shop/Wallet.h"
#include "game/ui/UpgradeStatsPopup.h"
#include "platform/MetricsService.h"
#include "platform/PlayerPrefs.h"
#include "platform/SdkSettings.h"
#include "tests/game/ShopPlay.h"

namespace {

// The real shop with its upgrades window; rows are reached as the window lists them.
struct UpgradesShop {
  explicit UpgradesShop(engine::testing::World& w) : world(w), play(w) {}
  bool Start() {
    if (!play.Start()) return false;
    play.Stand(0.5f);  // the rows start on the frame after the roots' passes
    popup = UpgradeStatsPopup::Instance.get();
    return popup != nullptr;
  }
  UpgradePanel* Row(std::size_t i) const { return popup->panels().at(i).get(); }
  Wallet* wallet() const { return play.player()->wallet(); }
  void SetBalance(int money) { wallet()->AddMoney(money - wallet()->Balance()); }
  static std::vector<platform::SdkCall> Buys() {
    return platform::MetricsService::Current().recorder().Calls("reportEvent", "Buy");
  }
  static int IntParam(const platform::SdkCall& c, const char* key) {
    return std::get<int>(*c.params.Find(key));
  }
  static std::string TextParam(const platform::SdkCall& c, const char* key) {
    return std::get<std::string>(*c.params.Find(key));
  }
  static bool AdShown(UpgradePanel* row) { return row->_buyADSButton->gameObject()->activeSelf(); }
  static engine::Color Tint(UpgradePanel* row) {
    return row->_buyButton->GetComponent<engine::Image>()->color();
  }
  void WaitForAd() { play.Stand(platform::SdkSettings::Current().ads.adLength + 0.5f); }

  engine::testing::World& world;
  shopplay::ShopPlay play;
  UpgradeStatsPopup* popup = nullptr;
};

// The speed row from the first level to the top with money: each purchase applies the next
// value, shows the new level and price, saves every row's level and is reported with the price
// that was paid; at the top the price reads MAX and nothing more is bought.
TEST(UpgradesTest, LevelByLevelWithMoneyToTheTop) {
  engine::testing::World world;
  UpgradesShop shop(world);
  ASSERT_TRUE(shop.Start());
  ASSERT_GE(shop.popup->panels().size(), 2u);
  UpgradePanel* speed = shop.Row(0);
  ASSERT_EQ(speed->_upgradeType, UpgradeType::PlayerSpeed);
  EXPECT_EQ(shop.Row(1)->_upgradeType, UpgradeType::PlayerStack);
  const UpgradeData& data = *speed->_upgradeData;
  ASSERT_GE(data.MaxLevel(), 2);
  EXPECT_EQ(speed->_upgradesCount->text(), "Speed - Lvl.0");
  EXPECT_EQ(speed->_costText->text(), std::to_string(data.CostOnLevel(1)));

  shop.SetBalance(data.CostOnLevel(1) - 1);
  EXPECT_FALSE(speed->CanBuy());
  EXPECT_EQ(UpgradesShop::Tint(speed).r, speed->_unavialibleColor.r);
  speed->BuyWithMoney();
  EXPECT_EQ(speed->GetLevel(), 1) << "not enough money: nothing changes";

  int total = 0;
  for (int level = 1; level <= data.MaxLevel(); ++level) total += data.CostOnLevel(level);
  shop.SetBalance(total + 7);
  EXPECT_TRUE(speed->CanBuy());
  EXPECT_EQ(UpgradesShop::Tint(speed).g, speed->_avialibleColor.g);
  EXPECT_FALSE(UpgradesShop::AdShown(speed));
  const auto reportedBefore = UpgradesShop::Buys().size();
  for (int level = 1; level <= data.MaxLevel(); ++level) {
    SCOPED_TRACE(level);
    speed->BuyWithMoney();
    EXPECT_FLOAT_EQ(shop.play.player()->motor()->baseSpeed(), data.ValueOnLevel(level));
    EXPECT_EQ(speed->_upgradesCount->text(), "Speed - Lvl." + std::to_string(level));
    EXPECT_EQ(SaveLoader::GetUpgrades().at(0), level + 1);
    auto buys = UpgradesShop::Buys();
    ASSERT_EQ(buys.size(), reportedBefore + static_cast<std::size_t>(level));
    EXPECT_EQ(UpgradesShop::TextParam(buys.back(), "Name"), "PlayerSpeed_" + std::to_string(level + 1));
    EXPECT_EQ(UpgradesShop::IntParam(buys.back(), "Cost"), data.CostOnLevel(level)) << "what was paid";
  }
  EXPECT_EQ(speed->_costText->text(), "MAX");
  EXPECT_EQ(shop.wallet()->Balance(), 7);
  EXPECT_FALSE(speed->CanBuy());
  EXPECT_FALSE(shop.popup->AnyUpgradeAffordable()) << "7 buys no stack level either";
  shop.SetBalance(100000);
  speed->BuyWithMoney();
  EXPECT_EQ(speed->GetLevel(), data.MaxLevel() + 1);
  EXPECT_EQ(shop.wallet()->Balance(), 100000) << "nothing is spent past the top";
  EXPECT_FALSE(UpgradesShop::AdShown(speed)) << "no ad offer at the top";
  EXPECT_TRUE(shop.popup->AnyUpgradeAffordable()) << "the stack row can be bought";
  EXPECT_EQ(SaveLoader::GetUpgrades(), (std::vector<std::int32_t>{data.MaxLevel() + 1, 1}));
  EXPECT_EQ(platform::PlayerPrefs::GetInt(SaveKeys::PlayerMoney, -1), 7)
      << "the balance is saved as the price refreshes";
}

// Short of money once an ad has loaded, the row offers the ad; the ad's reward buys the level
// without money. A reward that arrives after the row reached its top by money buys nothing.
TEST(UpgradesTest, BuyingByAdAndARewardAfterTheTop) {
  engine::testing::World world;
  UpgradesShop shop(world);
  ASSERT_TRUE(shop.Start());
  auto* ads = Refactoring::ads::AdManager::Instance.get();
  ASSERT_NE(ads, nullptr);
  shop.play.StandUntil([&] { return ads->IsRewardedReady(); }, 10.0f);
  UpgradePanel* stack = shop.Row(1);
  const UpgradeData& data = *stack->_upgradeData;
  shop.SetBalance(0);
  ASSERT_TRUE(stack->AdReady());
  EXPECT_TRUE(UpgradesShop::AdShown(stack));
  stack->BuyWithAd();
  shop.WaitForAd();
  EXPECT_EQ(stack->GetLevel(), 2);
  EXPECT_EQ(shop.play.player()->motor()->capacity(), static_cast<int>(data.ValueOnLevel(1)));
  EXPECT_EQ(shop.wallet()->Balance(), 0);

  int rest = 0;
  for (int level = 2; level <= data.MaxLevel(); ++level) rest += data.CostOnLevel(level);
  shop.SetBalance(rest);
  for (int level = 2; level < data.MaxLevel(); ++level) stack->BuyWithMoney();
  ASSERT_EQ(stack->GetLevel(), data.MaxLevel());
  shop.play.StandUntil([&] { return ads->IsRewardedReady(); }, 10.0f);
  stack->BuyWithAd();
  stack->BuyWithMoney();  // the last level, while the ad plays
  const auto reports = UpgradesShop::Buys().size();
  shop.WaitForAd();
  EXPECT_EQ(stack->GetLevel(), data.MaxLevel() + 1);
  EXPECT_EQ(UpgradesShop::Buys().size(), reports) << "the late reward bought nothing";
  EXPECT_EQ(shop.play.player()->motor()->capacity(), static_cast<int>(data.ValueOnLevel(data.MaxLevel())));
}

// Every hired carrier adds its own two rows, titled with its number, and they upgrade that
// carrier alone.
TEST(UpgradesTest, EachCarrierGetsItsOwnRows) {
  engine::testing::World world;
  UpgradesShop shop(world);
  ASSERT_TRUE(shop.Start());
  ASSERT_NE(CarrierSpawner::Instance, nullptr);
  engine::Transform* spot = shop.play.player()->transform();
  CarrierBOT* first = CarrierSpawner::Instance->SpawnCarrier(spot, 1);
  CarrierBOT* second = CarrierSpawner::Instance->SpawnCarrier(spot, 1);
  ASSERT_EQ(shop.popup->panels().size(), 6u);
  shop.play.Stand(0.2f);
  const char* titles[] = {"Carrier 1", "Carrier 1", "Carrier 2", "Carrier 2"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(shop.Row(2 + i)->_upgradesObject->text(), titles[i]) << i;
  UpgradePanel* secondStack = shop.Row(5);
  ASSERT_EQ(secondStack->_upgradeType, UpgradeType::CarrierStack);
  EXPECT_EQ(secondStack->_upgradesCount->text(), "Stack - Lvl.0");
  shop.SetBalance(secondStack->Cost());
  secondStack->BuyWithMoney();
  EXPECT_EQ(second->stack()->Capacity(), static_cast<int>(secondStack->_upgradeData->ValueOnLevel(1)));
  EXPECT_EQ(first->stack()->Capacity(), CarrierBOT::kStartCapacity);
  EXPECT_EQ(SaveLoader::GetUpgrades(), (std::vector<std::int32_t>{1, 1, 1, 1, 1, 2}));
}

// Saved levels come back in row order at the next start, the carrier's rows included, without
// reports or saves; lists that don't fit the rows neither fail nor read past the data.
TEST(UpgradesTest, RestoreFromTheSavedList) {
  struct Case {
    const char* name;
    std::string saved;
    std::vector<int> expect;  // the four rows' levels after the start
  };
  // Data tops: player speed 5, player stack 5, carrier speed 4, carrier stack 5 purchases.
  const std::vector<Case> cases = {
      {"in row order", "{\"ids\":[3,1,2]}", {3, 1, 2, 1}},
      {"past the top and past the rows", "{\"ids\":[99,-4,0,6,3,3]}", {6, 1, 1, 6}},
      {"unreadable", "[3,", {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::World world;
    SaveWriter::SetBoughtZones({0, 1, 2, 3, 4, 5, 6});  // the sixth is the first carrier hire
    platform::PlayerPrefs::SetString(SaveKeys::Upgrades, c.saved);
    UpgradesShop shop(world);
    ASSERT_TRUE(shop.Start());
    ASSERT_NE(CarrierSpawner::Instance, nullptr);
    ASSERT_EQ(CarrierSpawner::Instance->carriers().size(), 1u);
    ASSERT_EQ(shop.popup->panels().size(), 4u);
    EXPECT_EQ(shop.Row(2)->_upgradesObject->text(), "Carrier 1");
    EXPECT_EQ(shop.Row(3)->_upgradesObject->text(), "Carrier 1");
    std::vector<int> levels;
    for (std::size_t i = 0; i < 4; ++i) levels.push_back(shop.Row(i)->GetLevel());
    EXPECT_EQ(levels, c.expect);
    EXPECT_TRUE(UpgradesShop::Buys().empty()) << "a restore is not a purchase";
    EXPECT_EQ(platform::PlayerPrefs::GetString(SaveKeys::Upgrades, ""), c.saved) << "nor a save";

    // What the levels mean: values of the last level applied, the labels of the level reached.
    auto value = [&](std::size_t row, float start) {
      UpgradePanel* p = shop.Row(row);
      return p->GetLevel() > 1 ? p->_upgradeData->ValueOnLevel(p->GetLevel() - 1) : start;
    };
    CarrierBOT* carrier = CarrierSpawner::Instance->carriers()[0].get();
    EXPECT_FLOAT_EQ(shop.play.player()->motor()->baseSpeed(), value(0, 5.0f));
    EXPECT_FLOAT_EQ(carrier->_meshAgent->speed, value(2, CarrierBOT::kStartSpeed));
    EXPECT_EQ(carrier->stack()->Capacity(), static_cast<int>(value(3, CarrierBOT::kStartCapacity)));
    EXPECT_EQ(shop.Row(2)->_upgradesCount->text(), "Speed - Lvl." + std::to_string(c.expect[2] - 1));
    EXPECT_EQ(shop.Row(3)->_upgradesCount->text(), "Stack - Lvl." + std::to_string(c.expect[3] - 1));
  }
}

}  // namespace

namespace {

// Once its hidden buy zone is bought, the upgrade zone stands by its desk: walking onto it
// opens the upgrades window, and its light follows whether some row can be bought.
TEST(UpgradesTest, TheUpgradeZoneOpensTheWindowAndLightsWhileSomethingIsAffordable) {
  engine::testing::World world;
  SaveWriter::SetBoughtZones({0, 1, 2, 23});
  SaveWriter::SetPlayerMoney(0);
  UpgradesShop shop(world);
  ASSERT_TRUE(shop.Start());
  UpgradeZoneVFX* light = nullptr;
  for (engine::GameObject* root : engine::SceneManager::GetSceneByName("Shop")->GetRootGameObjects())
    if (auto* found = root->GetComponentInChildren<UpgradeZoneVFX>()) light = found;
  ASSERT_NE(light, nullptr) << "the bought upgrade zone is back after the load";
  ASSERT_NE(light->_ableToBuyVFX.get(), nullptr);
  shop.SetBalance(shop.Row(0)->Cost());
  EXPECT_TRUE(light->_ableToBuyVFX->activeSelf());
  shop.SetBalance(shop.Row(0)->Cost() - 1);
  EXPECT_FALSE(light->_ableToBuyVFX->activeSelf());
  // Switched off it lets go of the rows; switched on again it waits for the next change.
  light->SetEnabled(false);
  shop.SetBalance(shop.Row(0)->Cost());
  EXPECT_FALSE(light->_ableToBuyVFX->activeSelf());
  light->SetEnabled(true);
  EXPECT_FALSE(light->_ableToBuyVFX->activeSelf());
  shop.SetBalance(shop.Row(0)->Cost() + 1);
  EXPECT_TRUE(light->_ableToBuyVFX->activeSelf());

  auto* home = static_cast<engine::RectTransform*>(shop.popup->transform());
  const engine::Vector2 closed = home->anchoredPosition();
  // The zone stands behind the blue line's belt: round its near end.
  ASSERT_TRUE(shop.play.WalkAlong({{-11.5f, 0, -17.0f}, {-11.8f, 0, -10.5f}}, 0.5f));
  ASSERT_TRUE(shop.play.WalkToZone(light));
  shop.play.Stand(1.0f);
  EXPECT_NEAR(home->anchoredPosition().y, 0.0f, 1.0f) << "from " << closed.y;
  shop.popup->_exitButton->Press();
  shop.play.Stand(1.0f);
  EXPECT_NEAR(home->anchoredPosition().y, closed.y, 1.0f);
}

}  // namespace
