// The interstitials that the shop floor and the windows ask for, seen in the ad stand-in's call
// log through the game's ad facade.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/Interstitial.h"
#include "game/monetization/Reward.h"
#include "game/shop/IBoostersState.h"
#include "game/shop/IOpenedAreas.h"
#include "game/shop/StorageZone.h"
#include "game/ui/BasePopup.h"
#include "platform/SdkCallLog.h"
#include "tests/game/monetization/AdsFixture.h"
#include "tests/game/shop/ZoneFixture.h"

namespace {

using Refactoring::ads::AdManager;

// The booster offers and floor boosters as the shop floor asks them.
class TestBoosters : public engine::Behaviour, public IBoostersState, public IOpenedAreas {
 public:
  bool AllActive() const override { return allActive; }
  float MoneyMultiplier() const override { return 1.0f; }
  int LastOpenedArea() const override { return lastOpened; }
  bool allActive = true;
  int lastOpened = 1;
};

class ShopInterstitialsTest : public adstest::AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    manager->CooldownBetweenInterstitials = 0;
    auto* go = world.Create("AdManager");
    facade = go->AddComponent<AdManager>();
    facade->_interstitial.Reset(engine::GameObject::Create("Interstitial", go->transform())
                                    ->AddComponent<Refactoring::ads::Interstitial>());
    facade->_reward.Reset(
        engine::GameObject::Create("Reward", go->transform())->AddComponent<Refactoring::ads::Reward>());
    facade->Init();
    boosters = world.Create("Boosters")->AddComponent<TestBoosters>();
    IBoostersState::Instance.Reset(boosters);
    IOpenedAreas::Instance.Reset(boosters);
    Start();
    facade->EnableAds();
  }
  void TearDown() override {
    IBoostersState::Instance.Reset();
    IOpenedAreas::Instance.Reset();
  }

  // How many interstitials with this placement the mediation was asked to show.
  static int Shows(const std::string& placement) {
    int n = 0;
    for (const auto& e : platform::SdkCallLog::For("ads").Entries())
      n += e["call"] == "show" && e["format"] == "interstitial" && e["placement"] == placement;
    return n;
  }
  // Lets a shown ad run out and the next one load, so that the facade takes requests again.
  void AdEnds() { world.RunFor(sdk().adLength + sdk().loadDelay + 0.2f); }

  AdManager* facade = nullptr;
  TestBoosters* boosters = nullptr;
  ZoneFixture shop{world};
};

// Only the bill that empties a money stack asks, and only while every booster runs.
TEST_F(ShopInterstitialsTest, CashMachineGetMoneyWhenTheLastBillLeaves) {
  struct Case {
    const char* what;
    bool allBoosters;
    PortableType kind;
    int expectedShows;
  } cases[] = {
      {"bills, every booster on", true, PortableType::Money, 1},
      {"bills, a booster off", false, PortableType::Money, 0},
      {"toys emptied", true, PortableType::RedToy, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boosters->allActive = c.allBoosters;
    auto* till = shop.Zone<StorageZone>(4, c.kind);
    for (int i = 0; i < 2; ++i)
      till->Put(c.kind == PortableType::Money ? static_cast<Item*>(shop.Bill()) : shop.Toy(c.kind), true);
    const int before = Shows("Cash Machine Get Money");
    ASSERT_NE(till->Container()->TakeOfType(c.kind, false), nullptr);
    EXPECT_EQ(Shows("Cash Machine Get Money"), before) << "a bill is still there";
    ASSERT_NE(till->Container()->TakeOfType(c.kind, false), nullptr);
    EXPECT_EQ(Shows("Cash Machine Get Money"), before + c.expectedShows);
    AdEnds();
  }
}

// A toy that the player puts into a zone asks once the shop has grown past its first area,
// and only while every booster runs.
TEST_F(ShopInterstitialsTest, AddToyToShelfFromTheSecondAreaOn) {
  struct Case {
    const char* what;
    bool allBoosters;
    int lastOpened;
    int expectedShows;
  } cases[] = {
      {"area 2 open, every booster on", true, 2, 1},
      {"area 3 open, every booster on", true, 3, 1},
      {"only area 1", true, 1, 0},
      {"area 2 open, a booster off", false, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boosters->allActive = c.allBoosters;
    boosters->lastOpened = c.lastOpened;
    auto* shelf = shop.Zone<StorageZone>(4, PortableType::RedToy);
    shop.stack->PlaceInstantly(shop.Toy(PortableType::RedToy));
    const int before = Shows("Add Toy to Shelf");
    shelf->PlayerEntered(shop.player);
    world.RunFor(1.0f);
    ASSERT_EQ(shelf->Count(), 1) << "the toy went onto the shelf";
    shelf->PlayerLeft();
    EXPECT_EQ(Shows("Add Toy to Shelf"), before + c.expectedShows);
    AdEnds();
    shelf->gameObject()->SetActive(false);
  }
}

// Every window that closes asks, whether it was opened or not; before the tutorial switches
// ads on, the facade drops the request.
TEST_F(ShopInterstitialsTest, PopupClosedOnEveryCloseOnceAdsAreOn) {
  auto* popup = world.Create("Popup")->AddComponent<BasePopup>();
  popup->InitPopup();
  popup->OpenPopup();
  popup->ClosePopup();
  EXPECT_EQ(Shows("Popup closed"), 1);
  AdEnds();
  popup->ClosePopup();
  EXPECT_EQ(Shows("Popup closed"), 2) << "a close without an open asks too";
  AdEnds();
  facade->DisableAds();
  popup->OpenPopup();
  popup->ClosePopup();
  EXPECT_EQ(Shows("Popup closed"), 2);
}

}  // namespace
