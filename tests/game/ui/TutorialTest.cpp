/*
 * Runs the tutorial against real chooser, wallet and stack objects and checks how it moves from
 * stage to stage. A stage number is put in the store, Run builds a fresh tutorial that resumes
 * there, and Signal raises the event that stage waits for; the tests then compare the current
 * stage, the saved one and the active hint objects. Stage 9 passes by time alone, stage 10 on a
 * balance change, and 12 means finished, which switches on ads, floor boosters, the waste bin and
 * ad offers; 13 is saved once the upgrade zone has had its camera shot.
 */
#include "game/ui/Tutorial.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "game/characters/CustomerSpawner.h"
#include "game/characters/InGameBoosters.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/NoAdsButton.h"
#include "game/shop/BuyZoneREF.h"
#include "game/shop/PopupZone.h"
#include "game/shop/ZoneREF.h"
#include "game/ui/ToyButtonRegistry.h"
#include "game/ui/TutorialCompositeRoot.h"
#include "platform/PlayerPrefs.h"
#include "tests/game/shop/ZoneFixture.h"
#include "tests/game/ui/ChooserFixture.h"

using Refactoring::tutorial::Tutorial;
using Refactoring::tutorial::TutorialCompositeRoot;

namespace {

// One hint object per stage, 0 to 11; a tutorial at stage 12 is past the last of them, so none is
// active then.
constexpr int kStages = 12;

// The tutorial over the real toy chooser (its blue teddy's buy and toy buttons and its start
// button), with a player who has a stack and a wallet, the camera director, the ad facade, the
// customer spawner, the no-ads button and a stand-in upgrade zone. A "run" builds the tutorial
// afresh and resumes the saved stage, as the root order's load pass does.
class TutorialTest : public ChooserFixture {
 public:
  TutorialTest() : zones(world, 0) {
    stack = std::make_shared<PlayerItemStack>(zones.Slots(8, {0, 1, 0}), 8, *wallet, nullptr, false);
    player->InitPlayer(wallet, nullptr, nullptr, stack);
    auto* cams = world.Create("Cameras")->AddComponent<CamerasHandler>();
    entrance = Camera(cams, "Entrance");
    cash = Camera(cams, "Cash");
    upgrades = Camera(cams, "Upgrades");
    cams->_shopEntranceCamera = entrance;
    cams->_cashMachineCamera = cash;
    cams->_upgradesCamera = upgrades;
    cameras = cams;
    adManager = world.Create("AdManager")->AddComponent<Refactoring::ads::AdManager>();
    Refactoring::ads::AdManager::Instance.Reset(adManager);
    door = world.Create("Door")->transform();
    spawner = std::make_unique<CustomerSpawner>(std::vector<engine::Ref<engine::Transform>>{door}, nullptr);
    noAds = world.Create("NoAds")->AddComponent<Refactoring::InApp::NoAdsButton>();
    auto* noAdsButton = world.Create("NoAdsButton");
    noAdsButton->transform()->SetParent(noAds->transform(), false);
    noAdsButton->SetActive(false);
    noAds->_openPopupButton.Reset(noAdsButton->AddComponent<engine::Button>());
    floorBoosters = world.Create("InGameBoosters")->AddComponent<InGameBoosters>();
    floorBoosters->Init();
    trash = world.Create("WasteBin");
    trash->SetActive(false);
    teddy = Button(ToyName::BlueTeddy);
  }

  engine::VirtualCamera* Camera(CamerasHandler* owner, const std::string& name) {
    auto* c = world.Create(name)->AddComponent<engine::VirtualCamera>();
    c->transform()->SetParent(owner->transform(), false);
    c->SetPriority(CamerasHandler::kHiddenPriority);
    return c;
  }

  // A new run: the chooser and its registry are made again (the saved toys are read), then the
  // tutorial resumes from the store.
  Tutorial* Run() {
    // The old tutorial goes at once, before the rebuild, so its subscriptions cannot answer the
    // new run's signals; on the first call there is none to remove.
    if (tutorial) {
      engine::Object::DestroyImmediate(tutorial->gameObject());
      for (auto& stage : stages) engine::Object::DestroyImmediate(stage);
    }
    Rebuild();
    // Rebuild makes new buttons, so the pointer from the run before must not be used any longer.
    teddy = Button(ToyName::BlueTeddy);
    if (teddyCost >= 0) teddy->_toyCost = teddyCost;
    auto* go = world.Create("Tutorial");
    tutorial = go->AddComponent<Tutorial>();
    stages.clear();
    for (int i = 0; i < kStages; ++i) {
      auto* stage = world.Create("Stage" + std::to_string(i));
      stage->SetActive(false);
      stages.push_back(stage);
      tutorial->_stages.emplace_back(stage);
    }
    tutorial->_buyToyButton.Reset(dynamic_cast<ToyBuyButton*>(teddy->_buyButton.get()));
    tutorial->_toyButton.Reset(teddy);
    tutorial->_startProductionButton = popup->_startProductionButton;
    tutorial->_camerasHandler.Reset(cameras);
    tutorial->_upgradeZone.Reset(upgradeZone);
    tutorial->_trash.Reset(trash);
    tutorial->_noAdsButton.Reset(noAds);
    auto* root = go->AddComponent<TutorialCompositeRoot>();
    root->_tutorialHandler.Reset(tutorial);
    // The links above have to be in place by now, since LoadState resumes the saved stage at once
    // and may even pass it, as stage 4 does with a bought toy.
    root->ComposeRoot();
    root->LoadState();
    return tutorial;
  }
  Tutorial* RunAt(int stage) {
    SaveWriter::SetTutorialStage(stage);
    return Run();
  }

  // The signal each stage waits for, as the game raises it.
  void Signal(int stage) {
    // Stages 9 and 11 have no case: the first ends by time and the second passes by itself. The
    // events are invoked directly, without a tap, so a signal also reaches their other listeners,
    // such as the one that buys the toy on stage 4.
    switch (stage) {
      case 0:
      case 1:
      case 2:
        ZoneREF::ZoneCompleted.Invoke(nullptr);
        break;
      case 3:
        PopupZone::PopupZoneEntered.Invoke(PopupZoneType::ConstructorZone);
        break;
      case 4:
        tutorial->_buyToyButton->onClick.Invoke();
        break;
      case 5:
        teddy->Selected.Invoke(teddy);
        break;
      case 6:
        popup->_startProductionButton->onClick.Invoke();
        break;
      case 7:
        stack->CountChanged.Invoke(1);
        break;
      case 8:
        stack->ItemTaken.Invoke(nullptr);
        break;
      case 10:
        wallet->AddMoney(5);
        break;
      default:
        break;
    }
  }
  // Every signal but the stage's own kind.
  void OtherSignals(int stage) {
    // Stages 0 to 2 share one event and so one kind, and 0 stands for the three in the list. For
    // stage 1, kind(0) == kind(1) leaves the zone event out; for stage 9 nothing matches and the
    // whole list is raised.
    const auto kind = [](int s) { return s <= 2 ? 0 : s; };
    for (int s : {0, 3, 4, 5, 6, 7, 8, 10})
      if (kind(s) != kind(stage)) Signal(s);
  }
  // Reads the store, not the tutorial, so a step that moved on without saving shows up.
  int Saved() const { return SaveLoader::GetTutorialStage(); }
  std::vector<int> ActiveStages() const {
    std::vector<int> on;
    for (int i = 0; i < kStages; ++i)
      if (stages[static_cast<std::size_t>(i)]->activeSelf()) on.push_back(i);
    return on;
  }
  // Has to be called before Run, which hands the zone to the tutorial; without it the tutorial
  // gets a null zone.
  BuyZoneREF* MakeUpgradeZone() {
    upgradeZone = zones.Zone<BuyZoneREF>(1, PortableType::Money, {-12, 0, -9});
    upgradeZone->_zoneCost = 50;
    return upgradeZone;
  }

  ZoneFixture zones;
  std::shared_ptr<PlayerItemStack> stack;
  CamerasHandler* cameras = nullptr;
  engine::VirtualCamera *entrance = nullptr, *cash = nullptr, *upgrades = nullptr;
  Refactoring::ads::AdManager* adManager = nullptr;
  engine::Transform* door = nullptr;
  std::unique_ptr<CustomerSpawner> spawner;
  Refactoring::InApp::NoAdsButton* noAds = nullptr;
  InGameBoosters* floorBoosters = nullptr;
  engine::GameObject* trash = nullptr;
  BuyZoneREF* upgradeZone = nullptr;
  ToyButton* teddy = nullptr;
  // Set to keep the buy button's click from buying the toy.
  int teddyCost = -1;
  Tutorial* tutorial = nullptr;
  std::vector<engine::GameObject*> stages;
};

TEST_F(TutorialTest, AFreshGameIsLedStageByStageAndEachStepIsSaved) {
  Run();
  EXPECT_EQ(tutorial->currentStage, 0);
  EXPECT_EQ(ActiveStages(), std::vector<int>{0});
  for (int stage = 0; stage < 9; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    Signal(stage);
    EXPECT_EQ(tutorial->currentStage, stage + 1);
    EXPECT_EQ(Saved(), stage + 1);
    EXPECT_EQ(ActiveStages(), std::vector<int>{stage + 1}) << "the next hint replaces the last";
  }
  EXPECT_FALSE(spawner->SpawningEnabled()) << "regular customers wait for stage 10";
  world.RunFor(Tutorial::kCustomerWaitSeconds + 0.1f);
  EXPECT_EQ(Saved(), 10);
  EXPECT_TRUE(spawner->SpawningEnabled());
  EXPECT_FALSE(tutorial->finished);
  EXPECT_FALSE(adManager->adsEnabled);
  EXPECT_FALSE(floorBoosters->started());
  Signal(10);
  EXPECT_EQ(Saved(), 12) << "stage 11 passes at once and the tutorial is done";
  EXPECT_TRUE(tutorial->finished);
  EXPECT_TRUE(adManager->adsEnabled);
  EXPECT_TRUE(floorBoosters->started());
  EXPECT_EQ(ActiveStages(), std::vector<int>{});
}

// Whatever stage a run resumes at, only that stage's signal moves it on.
TEST_F(TutorialTest, AResumedStageArmsOnlyItsOwnTrigger) {
  // OtherSignals raises the buy click too. A free teddy would be bought by it and saved, and the
  // run resumed at stage 4 would then find it owned and pass to 5 at once.
  teddyCost = 1000;
  for (int stage = 0; stage <= 10; ++stage) {
    SCOPED_TRACE("resumed at " + std::to_string(stage));
    RunAt(stage);
    EXPECT_EQ(ActiveStages(), std::vector<int>{stage});
    OtherSignals(stage);
    EXPECT_EQ(tutorial->currentStage, stage);
    if (stage == 9)
      world.RunFor(Tutorial::kCustomerWaitSeconds + 0.1f);
    else
      Signal(stage);
    EXPECT_EQ(tutorial->currentStage, stage == 10 ? 12 : stage + 1);
  }
}

TEST_F(TutorialTest, TheZoneStagesHoldExactlyOneSubscription) {
  for (int stage : {1, 2}) {
    SCOPED_TRACE("resumed at " + std::to_string(stage));
    RunAt(stage);
    // More than one would let a single completed zone push the tutorial over two stages. The count
    // also shows that the run before left no subscription behind.
    EXPECT_EQ(ZoneREF::ZoneCompleted.Count(), 1);
    Signal(stage);
    EXPECT_EQ(tutorial->currentStage, stage + 1) << "one completed zone, one stage";
  }
  // Resumes from what the last signal saved, 2 + 1 = 3; that stage waits for the popup zone, so no
  // zone subscription is left.
  Run();
  EXPECT_EQ(tutorial->currentStage, 3);
  EXPECT_EQ(ZoneREF::ZoneCompleted.Count(), 0);
  RunAt(0);
  Signal(0);
  // Stage 1 waits for the same event as stage 0, so the subscription must not be doubled on the
  // way.
  EXPECT_EQ(ZoneREF::ZoneCompleted.Count(), 1);
}

// A toy that is bought has no buy button to click: the buy stage passes at once, whether the
// toy was restored from the saved list or bought on the stage before.
TEST_F(TutorialTest, TheBuyStagePassesAtOnceWhenItsToyIsAlreadyBought) {
  SaveWriter::SetBoughtToys({0});
  RunAt(4);
  ASSERT_TRUE(teddy->IsBought());
  EXPECT_EQ(tutorial->currentStage, 5);
  EXPECT_EQ(Saved(), 5);
  Signal(5);
  EXPECT_EQ(tutorial->currentStage, 6);

  RunAt(3);
  // Goes from 3 through 4 to 5 in one step, since the teddy is still in the saved list.
  Signal(3);
  EXPECT_EQ(tutorial->currentStage, 5);
}

TEST_F(TutorialTest, TheBuyAndSelectStagesFollowRealTapsOnTheChooser) {
  RunAt(4);
  Open(PortableType::BlueToy);
  ASSERT_FALSE(teddy->IsBought());
  TapBuy(teddy);
  EXPECT_TRUE(teddy->IsBought());
  EXPECT_EQ(tutorial->currentStage, 5);
  TapToy(teddy);
  EXPECT_EQ(tutorial->currentStage, 6);
}

// The production line hands the chooser its start action on every visit; that must not drop
// the tutorial's wait on the start button, also when the stage was resumed before the visit.
TEST_F(TutorialTest, TheStartStageSurvivesTheChoosersNewStartActions) {
  // An owned teddy is chosen on opening and makes the start button interactable, so the tap below
  // can reach the action.
  SaveWriter::SetBoughtToys({0});
  RunAt(6);
  int started = 0;
  popup->SetStartAction([&] { ++started; });
  popup->SetStartAction([&] { ++started; });
  Open(PortableType::BlueToy);
  Tap(popup->_startProductionButton->gameObject());
  EXPECT_EQ(started, 1);
  EXPECT_EQ(tutorial->currentStage, 7);
}

TEST_F(TutorialTest, TheCustomerStageEndsSevenSecondsOnWhateverThePlayerDoes) {
  RunAt(9);
  EXPECT_EQ(entrance->priority(), CamerasHandler::kShownPriority) << "the shop entrance is shown";
  world.RunFor(Tutorial::kCustomerWaitSeconds - 0.2f);
  // Stage 9 has no signal of its own, so this raises the full list; 0.2 s are left on the wait,
  // and the 0.3 s below carry it 0.1 s past the end.
  OtherSignals(9);
  EXPECT_EQ(tutorial->currentStage, 9);
  world.RunFor(0.3f);
  EXPECT_EQ(tutorial->currentStage, 10);

  // Quitting during the wait and coming back shows the entrance again and waits anew.
  RunAt(9);
  world.RunFor(3.0f);
  EXPECT_EQ(entrance->priority(), CamerasHandler::kHiddenPriority);
  // The store still says 9. Had the old 3 s counted, 3 + 6.8 = 9.8 s would have passed the
  // seven-second wait before the check below.
  Run();
  EXPECT_EQ(entrance->priority(), CamerasHandler::kShownPriority);
  world.RunFor(Tutorial::kCustomerWaitSeconds - 0.2f);
  EXPECT_EQ(tutorial->currentStage, 9);
  world.RunFor(0.3f);
  EXPECT_EQ(tutorial->currentStage, 10);
}

TEST_F(TutorialTest, AnyBalanceChangeEndsThePaymentStageAndFinishesTheTutorial) {
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a payment", [&] { wallet->AddMoney(5); }},
      {"a spend", [&] { wallet->TrySpend(3, false); }},
  };
  for (auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    // Set before the run, because on stage 10 a change of balance would itself end the stage; 10
    // also covers the spend of 3.
    SetBalance(10);
    RunAt(10);
    EXPECT_EQ(cash->priority(), CamerasHandler::kShownPriority);
    EXPECT_TRUE(spawner->SpawningEnabled());
    change();
    EXPECT_EQ(tutorial->currentStage, 12);
    EXPECT_EQ(Saved(), 12);
    EXPECT_TRUE(tutorial->finished) << "finished in the same step";
    EXPECT_TRUE(adManager->adsEnabled);
    world.RunFor(Tutorial::kCashMachineShotSeconds + 0.1f);
    EXPECT_EQ(cash->priority(), CamerasHandler::kHiddenPriority);
  }
}

TEST_F(TutorialTest, AtFiftyTheUpgradeZoneOpensWithItsShotAndTheWatchEnds) {
  MakeUpgradeZone();
  // Turns false once the zone is destroyed, which the raw pointer cannot show.
  engine::Ref<BuyZoneREF> zone(upgradeZone);
  SetBalance(49);
  RunAt(10);
  Signal(10);  // 54: the balance change that ends the stage is not the watch's
  ASSERT_TRUE(tutorial->finished);
  EXPECT_TRUE(zone) << "the watch starts after the finishing change";
  // A spend down to 49 is a change the watch does see, but below 50 it must leave the zone closed.
  wallet->TrySpend(5, false);  // 49
  world.Step();
  EXPECT_TRUE(zone);
  wallet->AddMoney(1);  // 50 itself opens it
  world.Step();
  EXPECT_FALSE(zone) << "completed as a restored zone and gone";
  EXPECT_TRUE(SaveLoader::IsUpgradeOpened());
  EXPECT_EQ(Saved(), 12);
  // Opening the zone does not show the camera at once: it comes after the delay and stays for its
  // own time, and by the time it is back the saved stage has gone from 12 to 13.
  world.RunFor(Tutorial::kUpgradesShotDelay - 0.1f);
  EXPECT_EQ(upgrades->priority(), CamerasHandler::kHiddenPriority);
  world.RunFor(0.2f);
  EXPECT_EQ(upgrades->priority(), CamerasHandler::kShownPriority);
  world.RunFor(Tutorial::kUpgradesShotSeconds);
  EXPECT_EQ(upgrades->priority(), CamerasHandler::kHiddenPriority);
  EXPECT_EQ(Saved(), 13);

  // A later run finds the zone opened and never watches the balance again.
  upgradeZone = nullptr;
  Run();
  EXPECT_TRUE(tutorial->finished);
  // Counted after the load, so listeners of other objects are in the number too; it has to stay
  // the same when 100 more comes in, far above the 50 that opens a zone.
  const int listeners = wallet->BalanceChanged.Count();
  wallet->AddMoney(100);
  world.RunFor(4.0f);
  EXPECT_EQ(Saved(), 13);
  EXPECT_EQ(wallet->BalanceChanged.Count(), listeners);
}

TEST_F(TutorialTest, ARunAfterTheFinishWaitsForTheNextBalanceChangeToOpenTheUpgradeZone) {
  MakeUpgradeZone();
  engine::Ref<BuyZoneREF> zone(upgradeZone);
  SetBalance(60);
  RunAt(12);
  world.Step();
  EXPECT_TRUE(zone) << "a balance already at 60 waits for a change";
  // Even a spend opens it: 60 - 1 = 59 is still at least 50.
  wallet->TrySpend(1, false);
  world.Step();
  EXPECT_FALSE(zone);
  EXPECT_TRUE(SaveLoader::IsUpgradeOpened());
}

TEST_F(TutorialTest, ARunAfterTheFinishSwitchesEverythingOnAtLoad) {
  for (bool noAdsBought : {false, true}) {
    SCOPED_TRACE(noAdsBought ? "no-ads bought" : "no-ads not bought");
    // These objects are made once for the test and outlive each run, so they are switched off
    // again before the second pass.
    adManager->adsEnabled = false;
    trash->SetActive(false);
    noAds->_openPopupButton->gameObject()->SetActive(false);
    // Nothing here takes this mark back, so the case without it has to run first.
    if (noAdsBought) SaveWriter::SetNoAdsBought();
    RunAt(12);
    EXPECT_TRUE(tutorial->finished);
    EXPECT_TRUE(adManager->adsEnabled);
    EXPECT_TRUE(floorBoosters->started());
    EXPECT_TRUE(spawner->SpawningEnabled());
    EXPECT_TRUE(ToyButtonRegistry::Instance->offerAdForFirstLocked);
    EXPECT_TRUE(trash->activeSelf());
    EXPECT_EQ(noAds->_openPopupButton->gameObject()->activeSelf(), !noAdsBought);
    EXPECT_EQ(ActiveStages(), std::vector<int>{});
  }
}

TEST_F(TutorialTest, BeforeTheFinishNothingHeldBackIsOn) {
  RunAt(9);
  // One second into the wait of stage 9, the last stage before regular customers are let in.
  world.RunFor(1.0f);
  EXPECT_FALSE(adManager->adsEnabled);
  EXPECT_FALSE(floorBoosters->started());
  EXPECT_FALSE(spawner->SpawningEnabled());
  EXPECT_FALSE(ToyButtonRegistry::Instance->offerAdForFirstLocked);
  EXPECT_FALSE(trash->activeSelf());
  EXPECT_FALSE(noAds->_openPopupButton->gameObject()->activeSelf());
}

}  // namespace
