#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/ComponentWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputRecording.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Selectable.h"
#include "game/characters/CustomerBOT.h"
#include "game/characters/CustomerSpawner.h"
#include "game/characters/InGameBoosters.h"
#include "game/characters/Player.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/monetization/AdManager.h"
#include "game/shop/BuyZoneREF.h"
#include "game/shop/CashMachineMarker.h"
#include "game/shop/ConveyorREF.h"
#include "game/shop/PlayerItemStack.h"
#include "game/shop/ShelfMarker.h"
#include "game/shop/ZonesCompositeRoot.h"
#include "game/shop/ZonesRegistry.h"
#include "game/ui/ConstructorPopup.h"
#include "game/ui/ToyButtonRegistry.h"
#include "game/ui/Tutorial.h"
#include "game/ui/TutorialPointer.h"
#include "platform/PlayerPrefs.h"
#include "tests/game/ShopPlay.h"

using Refactoring::tutorial::Tutorial;

namespace {

Tutorial* TheTutorial() {
  engine::GameObject* go = engine::GameObject::Find("Tutorial");
  return go ? go->GetComponent<Tutorial>() : nullptr;
}

ZonesCompositeRoot* ZonesRoot() {
  engine::GameObject* go = engine::GameObject::Find("Zones");
  return go ? go->GetComponent<ZonesCompositeRoot>() : nullptr;
}

template <class Marker>
ZoneREF* RegisteredZoneWith() {
  ZonesRegistry* registry = ZonesRegistry::Instance;
  if (!registry) return nullptr;
  auto found = registry->FindAll([](ZoneREF* z) { return z->GetComponent<Marker>() != nullptr; });
  return found.empty() ? nullptr : found.front();
}

// The device's store lives in a folder of its own, so a second run of the game can open what
// the first one left behind, as a phone does after the game was closed.
class Device {
 public:
  Device()
      : dir_(std::filesystem::temp_directory_path() / ("toyshop-tutorial-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~Device() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void Open() const { platform::PlayerPrefs::Open(dir_); }

 private:
  std::filesystem::path dir_;
};

// What the first minutes leave in the store.
struct Store {
  int stage = 0;
  int money = 0;
  std::vector<std::int32_t> boughtZones, boughtToys;
  std::map<std::int32_t, std::int32_t> shelves;
  int tillBills = 0;
  bool upgradeOpened = false;
  bool operator==(const Store&) const = default;

  static Store Read() {
    return {SaveLoader::GetTutorialStage(), SaveLoader::GetPlayerMoney(),  SaveLoader::GetBoughtZones(),
            SaveLoader::GetBoughtToys(),    SaveLoader::GetToysOnShelfs(), SaveLoader::GetCashMachine(1),
            SaveLoader::IsUpgradeOpened()};
  }
};

std::ostream& operator<<(std::ostream& os, const Store& s) {
  os << "stage " << s.stage << ", money " << s.money << ", zones";
  for (int z : s.boughtZones) os << " " << z;
  os << ", toys";
  for (int t : s.boughtToys) os << " " << t;
  os << ", shelves";
  for (auto [k, v] : s.shelves) os << " " << k << ":" << v;
  return os << ", till " << s.tillBills << ", upgrades " << (s.upgradeOpened ? "open" : "closed");
}

// A new player's first minutes, played like a finger on the phone: the joystick to walk, taps
// on the chooser's buttons. Each step checks the stage the tutorial saved.
class FirstMinutes {
 public:
  explicit FirstMinutes(shopplay::ShopPlay& play) : play_(play) {}

  Tutorial* tutorial() const { return TheTutorial(); }
  int Saved() const { return SaveLoader::GetTutorialStage(); }
  bool AtStage(int stage) const {
    Tutorial* t = tutorial();
    return t && t->currentStage == stage && Saved() == stage;
  }
  bool Reaches(int stage, float seconds) {
    return play_.StandUntil([&] { return AtStage(stage); }, seconds);
  }

  // Stages 0 to 2: each of the chain's buy zones in turn.
  void BuyChainZone(int position) {
    ZonesCompositeRoot* zones = ZonesRoot();
    ASSERT_NE(zones, nullptr);
    engine::Ref<ZoneREF> zone(zones->_zones.at(static_cast<std::size_t>(position)).get());
    ASSERT_TRUE(zone && zone->gameObject()->activeInHierarchy()) << "position " << position << " is shown";
    ASSERT_TRUE(play_.WalkToZone(zone.get())) << "position " << position;
    ASSERT_TRUE(play_.StandUntil([&] { return !zone; }, 30.0f)) << "position " << position << " is bought";
    ASSERT_TRUE(Reaches(position + 1, 1.0f));
  }

  ConveyorREF* Line() const {
    ZoneREF* zone = RegisteredZoneWith<ConveyorREF>();
    return zone ? zone->GetComponent<ConveyorREF>() : nullptr;
  }

  // Stage 3: onto the line's terminal; the chooser slides in.
  void StepOnTheTerminal(int expected) {
    ConveyorREF* line = Line();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(play_.WalkToZone(line->_terminalZone.get()));
    ASSERT_TRUE(Reaches(expected, 1.0f));
    play_.Stand(0.8f);
    ASSERT_TRUE(ConstructorPopup::Instance);
  }

  void Tap(const engine::Component* control, int expected) {
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(play_.TapElement(control->gameObject()));
    ASSERT_TRUE(Reaches(expected, 0.5f)) << "at " << Saved();
  }

  // Stages 7 to 10: toys from the basket to the shelf, a customer, the first payment.
  void CarryPlaceAndSell() {
    ConveyorREF* line = Line();
    ASSERT_NE(line, nullptr);
    // The basket itself is solid: the player stands at its front, inside its zone.
    ASSERT_TRUE(line->_basketZone);
    const engine::Vector3 basketAt = line->_basketZone->transform()->position();
    ASSERT_TRUE(play_.WalkTo(basketAt + engine::Vector3{0, 0, -0.95f}, 0.2f));
    ASSERT_TRUE(Reaches(8, 30.0f)) << "a toy from the basket";
    ItemStack* carried = play_.player()->itemStack();
    ASSERT_TRUE(play_.StandUntil([carried] { return carried->Count() >= 3; }, 30.0f));
    ZoneREF* shelf = RegisteredZoneWith<ShelfMarker>();
    ASSERT_NE(shelf, nullptr);
    // Round the front of the line's terminal, so as not to open the chooser again.
    const engine::Vector3 front = basketAt + engine::Vector3{0, 0, -3.2f};
    const engine::Vector3 shelfAt = shelf->transform()->position();
    ASSERT_TRUE(play_.WalkAlong({front, engine::Vector3{shelfAt.x, 0, front.z}, shelfAt}));
    ASSERT_TRUE(Reaches(9, 10.0f)) << "a toy on the shelf";
    const double customerStageBegan = engine::Time::timeAsDouble;
    ASSERT_NE(CustomerSpawner::Instance, nullptr);
    EXPECT_EQ(CustomerSpawner::Instance->Customers().size(), 1u) << "the tutorial's customer is on the way";
    EXPECT_FALSE(CustomerSpawner::Instance->SpawningEnabled());
    ASSERT_TRUE(play_.StandUntil([carried] { return carried->Count() == 0; }, 10.0f));
    ASSERT_TRUE(Reaches(10, Tutorial::kCustomerWaitSeconds));
    EXPECT_LE(engine::Time::timeAsDouble - customerStageBegan, Tutorial::kCustomerWaitSeconds + 0.05);
    EXPECT_TRUE(CustomerSpawner::Instance->SpawningEnabled());
    ZoneREF* till = RegisteredZoneWith<CashMachineMarker>();
    ASSERT_NE(till, nullptr);
    const engine::Vector3 tillAt = till->transform()->position();
    ASSERT_TRUE(play_.WalkAlong({engine::Vector3{shelfAt.x, 0, tillAt.z - 1.5f}, tillAt}));
    ASSERT_TRUE(play_.StandUntil([this] { return Saved() >= 12; }, 60.0f))
        << "the customer pays at the staffed till and the money comes";
  }

 private:
  shopplay::ShopPlay& play_;
};

void ExpectEverythingOn() {
  Tutorial* tutorial = TheTutorial();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(tutorial->finished);
  ASSERT_TRUE(Refactoring::ads::AdManager::Instance);
  EXPECT_TRUE(Refactoring::ads::AdManager::Instance->adsEnabled);
  ASSERT_NE(CustomerSpawner::Instance, nullptr);
  EXPECT_TRUE(CustomerSpawner::Instance->SpawningEnabled());
  ASSERT_TRUE(InGameBoosters::Instance);
  EXPECT_TRUE(InGameBoosters::Instance->started()) << "the floor boosters and the offers run";
  ASSERT_NE(ToyButtonRegistry::Instance, nullptr);
  EXPECT_TRUE(ToyButtonRegistry::Instance->offerAdForFirstLocked);
  ASSERT_TRUE(tutorial->_trash);
  EXPECT_TRUE(tutorial->_trash->activeInHierarchy()) << "the waste bin is out";
  ASSERT_TRUE(tutorial->_noAdsButton && tutorial->_noAdsButton->_openPopupButton);
  EXPECT_TRUE(tutorial->_noAdsButton->_openPopupButton->gameObject()->activeSelf());
  for (const auto& stage : tutorial->_stages) EXPECT_FALSE(stage->activeSelf()) << stage->name();
}

// The golden run: stages 0 to 12 on the real scenes by pointer input alone, the game closed
// in the middle and after the end, and every restart resuming where the player left.
TEST(TutorialRunTest, ANewPlayersFirstMinutesFromTheFirstBuyToTheFirstPayment) {
  Device device;
  {
    engine::testing::World world;
    device.Open();
    shopplay::ShopPlay play(world);
    ASSERT_TRUE(play.Start());
    FirstMinutes run(play);
    ASSERT_TRUE(run.tutorial());
    EXPECT_EQ(run.tutorial()->currentStage, 0);
    EXPECT_TRUE(run.tutorial()->_stages[0]->activeSelf()) << "the first hint is up";
    EXPECT_FALSE(CustomerSpawner::Instance->SpawningEnabled());
    ASSERT_TRUE(InGameBoosters::Instance);
    EXPECT_FALSE(InGameBoosters::Instance->started());
    for (int position = 0; position < 3; ++position) {
      run.BuyChainZone(position);
      if (HasFatalFailure()) return;
    }
    run.StepOnTheTerminal(4);
    if (HasFatalFailure()) return;
    run.Tap(run.tutorial()->_buyToyButton.get(), 5);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(play.SaveRecordingIfAsked("first-minutes-1"));
  }
  // Closed while choosing the toy: the chooser is not open, the stage waits for the toy's tap.
  {
    engine::testing::World world;
    device.Open();
    shopplay::ShopPlay play(world);
    ASSERT_TRUE(play.Start());
    FirstMinutes run(play);
    ASSERT_TRUE(run.AtStage(5));
    EXPECT_TRUE(run.tutorial()->_stages[5]->activeSelf());
    EXPECT_EQ(SaveLoader::GetBoughtZones(), (std::vector<std::int32_t>{0, 1, 2}));
    const engine::Vector3 chooserHome = ConstructorPopup::Instance->transform()->localPosition();
    run.StepOnTheTerminal(5);
    if (HasFatalFailure()) return;
    run.Tap(run.tutorial()->_toyButton->_buttonMover.get(), 6);
    if (HasFatalFailure()) return;
    run.Tap(run.tutorial()->_startProductionButton.get(), 7);
    if (HasFatalFailure()) return;
    play.Stand(0.8f);
    EXPECT_EQ(ConstructorPopup::Instance->transform()->localPosition(), chooserHome)
        << "the chooser slid away";
    run.CarryPlaceAndSell();
    if (HasFatalFailure()) return;
    ExpectEverythingOn();
    // With 50 or more, the next payment opens the upgrade zone, shows it and saves stage 13.
    ASSERT_GE(play.player()->GetMoney(), Tutorial::kUpgradeZoneMoney);
    engine::Ref<BuyZoneREF> upgradeZone = run.tutorial()->_upgradeZone;
    ASSERT_TRUE(upgradeZone);
    ASSERT_TRUE(play.StandUntil([&] { return !upgradeZone; }, 60.0f)) << "the next customer pays";
    EXPECT_TRUE(SaveLoader::IsUpgradeOpened());
    EXPECT_TRUE(run.AtStage(12));
    ASSERT_TRUE(run.Reaches(13, Tutorial::kUpgradesShotDelay + Tutorial::kUpgradesShotSeconds + 0.1f));
    EXPECT_EQ(SaveLoader::GetBoughtZones(), (std::vector<std::int32_t>{0, 1, 2, 23}));
    EXPECT_TRUE(play.SaveRecordingIfAsked("first-minutes-2"));
  }
  // Back after the end: all that the tutorial held back is on from the start.
  {
    engine::testing::World world;
    device.Open();
    shopplay::ShopPlay play(world);
    ASSERT_TRUE(play.Start());
    FirstMinutes run(play);
    EXPECT_TRUE(run.AtStage(13));
    ExpectEverythingOn();
  }
}

// Closed while the tutorial's customer was on the way: the next start sends another one at
// once and the stage ends 7 s after the load.
TEST(TutorialRunTest, ARestartDuringTheCustomerStageSendsAnotherCustomer) {
  engine::testing::World world;
  SaveWriter::SetBoughtZones({0, 1, 2});
  SaveWriter::SetBoughtToys({0});
  SaveWriter::SetToysOnShelfs({{0, 2}});
  SaveWriter::SetTutorialStage(9);
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(play.Start());
  FirstMinutes run(play);
  EXPECT_TRUE(run.AtStage(9));
  ASSERT_NE(CustomerSpawner::Instance, nullptr);
  EXPECT_EQ(CustomerSpawner::Instance->Customers().size(), 1u);
  EXPECT_FALSE(CustomerSpawner::Instance->SpawningEnabled());
  EXPECT_TRUE(run.Reaches(10, Tutorial::kCustomerWaitSeconds));
  EXPECT_TRUE(CustomerSpawner::Instance->SpawningEnabled());
}

// The zones root replays the bought zones at load before the tutorial resumes: the replayed
// purchases do not count as new ones, and the next real purchase moves on by one stage.
TEST(TutorialRunTest, ReplayedPurchasesAtLoadDoNotMoveTheTutorialOn) {
  engine::testing::World world;
  SaveWriter::SetBoughtZones({0});
  SaveWriter::SetTutorialStage(1);
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(play.Start());
  FirstMinutes run(play);
  EXPECT_TRUE(run.AtStage(1));
  EXPECT_TRUE(run.tutorial()->_stages[1]->activeSelf());
  run.BuyChainZone(1);
  if (HasFatalFailure()) return;
  play.Stand(1.0f);
  EXPECT_TRUE(run.AtStage(2));
}

// Where the drawn hand of a stage points: the middle of the lowest edge of its graphics, in
// screen pixels. False when nothing of it is drawn.
bool PointerTip(const Tutorial* tutorial, int stage, engine::Vector2& tip) {
  engine::GameObject* hint = tutorial->_stages.at(static_cast<std::size_t>(stage)).get();
  auto* pointer = hint ? hint->GetComponentInChildren<Refactoring::tutorial::TutorialPointer>() : nullptr;
  if (!pointer || !pointer->_visual) return false;
  bool any = false;
  engine::Rect box;
  std::vector<engine::Graphic*> graphics;
  pointer->_visual->GetComponentsInChildren(graphics);
  for (const engine::Graphic* g : graphics) {
    if (!g->IsDrawn()) continue;
    const engine::Rect r = g->screenRect();
    if (!any) box = r;
    const float x0 = std::min(box.xMin(), r.xMin()), y0 = std::min(box.yMin(), r.yMin());
    box = engine::Rect(x0, y0, std::max(box.xMax(), r.xMax()) - x0, std::max(box.yMax(), r.yMax()) - y0);
    any = true;
  }
  tip = {box.center().x, box.yMin()};
  return any;
}

// The buttons a player can tap (topmost at their centre) that lie under a stage's hint text,
// by name: a hint must leave every one of them in sight.
std::vector<std::string> ButtonsUnderHint(const Tutorial* tutorial, int stage) {
  std::vector<std::string> covered;
  engine::GameObject* hint = tutorial->_stages.at(static_cast<std::size_t>(stage)).get();
  engine::Transform* banner = hint ? hint->transform()->Find("Hint/Banner") : nullptr;
  const engine::Graphic* text = banner ? banner->gameObject()->GetComponent<engine::Graphic>() : nullptr;
  if (!text || !text->IsDrawn()) return covered;
  const engine::Rect over = text->screenRect();
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return covered;
  for (const engine::Selectable* button : engine::ComponentWorld<engine::Selectable>::Live()) {
    const engine::Graphic* g = button->GetComponent<engine::Graphic>();
    if (!g || !g->IsDrawn()) continue;
    const engine::Rect r = g->screenRect();
    const auto hits = events->RaycastAll(r.center());
    if (hits.empty() || !hits.front().gameObject ||
        !hits.front().gameObject->transform()->IsChildOf(button->transform()))
      continue;
    if (r.xMin() < over.xMax() && over.xMin() < r.xMax() && r.yMin() < over.yMax() && over.yMin() < r.yMax())
      covered.push_back(button->gameObject()->name());
  }
  return covered;
}

// The chooser's stages 4 to 6, once the chooser rests after sliding in and from the first frame
// after each tap: the hand's tip stays on the stage's button all through its bob, and the hint
// text hides none of the chooser's or the screen's buttons.
TEST(TutorialRunTest, TheChooserStagesPointAtTheirButtonsAndLeaveEveryButtonFree) {
  engine::testing::World world;
  SaveWriter::SetBoughtZones({0, 1, 2});
  SaveWriter::SetTutorialStage(3);
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(play.Start());
  FirstMinutes run(play);
  run.StepOnTheTerminal(4);
  if (HasFatalFailure()) return;
  Tutorial* tutorial = run.tutorial();
  const engine::Component* targets[] = {tutorial->_buyToyButton.get(),
                                        tutorial->_toyButton->_buttonMover.get(),
                                        tutorial->_startProductionButton.get()};
  for (int stage = 4; stage <= 6; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const engine::Component* target = targets[stage - 4];
    ASSERT_NE(target, nullptr);
    const auto* graphic = target->GetComponent<engine::Graphic>();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(ButtonsUnderHint(tutorial, stage), std::vector<std::string>{});
    // A second of frames: more than a whole bob of the hand.
    for (int frame = 0; frame < 60; ++frame) {
      engine::Vector2 tip;
      ASSERT_TRUE(PointerTip(tutorial, stage, tip)) << "the hand is drawn";
      const engine::Rect on = graphic->screenRect();
      ASSERT_TRUE(on.Contains(tip)) << "frame " << frame << ": the tip " << tip.x << "," << tip.y
                                    << " is off " << on.xMin() << "," << on.yMin() << " - " << on.xMax()
                                    << "," << on.yMax();
      play.Step();
    }
    if (stage < 6) run.Tap(target, stage + 1);
    if (HasFatalFailure()) return;
  }
}

// The first minutes as recorded from the scripted play above (in two sittings), played back
// headless frame by frame with the recorded times and pointer events: the game must end each
// sitting with the same store. To record them again after a deliberate change of the first
// minutes: TOYSHOP_RECORD_DIR=tests/game/golden game_tests --gtest_filter=TutorialRunTest.ANew*
TEST(TutorialRunTest, TheRecordedFirstMinutesReplayToTheSameStore) {
  struct Sitting {
    const char* file;
    Store expected;
  } sittings[] = {
      {"tests/game/golden/first-minutes-1.input", {5, 50, {0, 1, 2}, {0}, {}, 0, false}},
      {"tests/game/golden/first-minutes-2.input", {13, 60, {0, 1, 2, 23}, {0}, {{0, 1}}, 0, true}},
  };
  Device device;
  for (const Sitting& sitting : sittings) {
    SCOPED_TRACE(sitting.file);
    engine::testing::World world;
    device.Open();
    std::string error;
    auto recording = engine::InputRecording::Load(sitting.file, error);
    ASSERT_TRUE(recording) << error;
    engine::Screen::width = recording->screenWidth;
    engine::Screen::height = recording->screenHeight;
    engine::InputDriver finger;
    ASSERT_NE(engine::SceneManager::LoadScene(0), nullptr);
    for (std::size_t i = 0; i < recording->frames.size(); ++i)
      recording->PlayFrame(world.engine(), i, [&finger](const engine::PointerEvent& e) { finger.Play(e); });
    EXPECT_EQ(Store::Read(), sitting.expected);
  }
}

}  // namespace
