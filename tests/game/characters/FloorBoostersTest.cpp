// The floor boosters: where and when they appear, what walking into them opens, and how
// they go.
#include "game/characters/InGameBoosters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/framework/SaveKeys.h"
#include "game/shop/IOpenedAreas.h"
#include "platform/PlayerPrefs.h"
#include "tests/game/characters/BoostersFixture.h"

namespace {

using boosterstest::BoostersFixture;

// Three areas in a row along x (area 1 open), `spotsPerArea` spots in each, the shop's four
// floor-booster templates, and the spawner made as the user-interface root makes it.
class FloorBoostersTest : public BoostersFixture {
 protected:
  // Builds the floor but starts nothing. An area counts as open when its object is active, so area
  // 3 begins closed, and area 2 as well unless asked for. Call this before ComposeFloor, which
  // needs `floor` to be set.
  void MakeFloor(int spotsPerArea = 2, bool area2Open = false) {
    for (int area = 1; area <= 3; ++area) {
      auto* go = world.Create("Area" + std::to_string(area));
      go->SetActive(area == 1 || (area == 2 && area2Open));
      auto* newArea = go->AddComponent<NewArea>();
      newArea->_areaNumber = area;
      areas.push_back(go);
      for (int k = 0; k < spotsPerArea; ++k) {
        auto* spotObject = world.Create("Spot");
        // Areas lie 20 apart along x and the spots of one area 5 apart along z, so the second spot
        // of area 2 is at (40, 0, 5).
        spotObject->transform()->SetPosition(
            {20.0f * static_cast<float>(area), 0, 5.0f * static_cast<float>(k)});
        auto* spot = spotObject->AddComponent<InGameBoosterPlace>();
        spot->_areaNumber = area;
        spots.push_back(spot);
      }
      floorArea.push_back(newArea);
    }
    auto* go = world.Create("FloorBoosters");
    floor = go->AddComponent<InGameBoosters>();
    // Equal bounds leave the delay no spread: passes fall 10, 20 and 30 seconds after the start,
    // and a test can look just behind one, at 10.1.
    floor->_minTimeDelay = floor->_maxTimeDelay = 10.0f;
    // Outlasts the runs that count boosters, so none drops out of the count by age. The lifetime
    // test lowers it before it spawns.
    floor->_timeToShowBooster = 100.0f;
    for (const char* kind : {"SpeedBooster", "MoneyBooster", "StackBooster", "OnceMoneyRack"})
      floor->_inGameBoostersPref.emplace_back(Template(kind));
    for (NewArea* a : floorArea) floor->_newAreas.emplace_back(a);
    for (InGameBoosterPlace* s : spots) floor->_boosterPlaces.emplace_back(s);
    floor->_boosters.Reset(boosters);
  }
  // Neither step starts the timed passes; that takes StartBoosters. Tests that leave that call out
  // decide themselves what is spawned and when.
  void ComposeFloor() {
    Compose();
    floor->Init();
  }
  static InGameBooster* Template(const std::string& kind) {
    return engine::Template::Load("templates/boosters/" + kind + ".json")
        ->root()
        ->GetComponent<InGameBooster>();
  }
  // Makes the candidate list for a direct SpawnFloorBooster call, so the test sets the kind
  // instead of the floor's four templates. A name given twice stays in the list twice.
  std::vector<engine::Ref<InGameBooster>> Only(std::initializer_list<const char*> kinds) {
    std::vector<engine::Ref<InGameBooster>> list;
    for (const char* k : kinds) list.emplace_back(Template(k));
    return list;
  }
  int Count(BoosterType kind) const {
    int n = 0;
    for (const auto& b : floor->spawnedBoosters) n += b->_boosterType == kind;
    return n;
  }
  // Gives 0 for an empty floor, so expecting 1 or more also shows that something was spawned.
  int HighestSpotArea() const {
    int area = 0;
    for (const auto& b : floor->spawnedBoosters) area = std::max(area, b->AreaNumber());
    return area;
  }
  // Moves the player onto a floor booster and back off it.
  void WalkInto(InGameBooster* b) {
    // The steps after each move let physics notice the entry and then the exit. Without the way
    // back, a second call on the same booster would not be a new entry.
    player->transform()->SetPosition(b->transform()->position());
    world.Step(3);
    player->transform()->SetPosition({-50, 0, -50});
    world.Step(3);
  }

  // Indexed from 0 while area numbers begin at 1, so areas[1] is area 2.
  std::vector<engine::GameObject*> areas;
  std::vector<NewArea*> floorArea;
  std::vector<InGameBoosterPlace*> spots;
  InGameBoosters* floor = nullptr;
};

TEST_F(FloorBoostersTest, PassesBeginWithTheStartAndTryOncePerOpenAreaOnItsSpotsOnly) {
  Start();
  MakeFloor();
  player->transform()->SetPosition({-50, 0, -50});
  ComposeFloor();
  world.RunFor(60.0f);
  EXPECT_TRUE(floor->spawnedBoosters.empty()) << "nothing before the tutorial's end starts it";
  EXPECT_EQ(IOpenedAreas::LastOpened(), 1);

  floor->StartBoosters();
  // The repeated call must not add a second cycle: two cycles would have put down two boosters by
  // 10.1 seconds, where one is expected.
  floor->StartBoosters();
  world.RunFor(10.1f);
  EXPECT_EQ(floor->spawnedBoosters.size(), 1u) << "one try with one area open, one cycle";
  // Covers the passes at 20 and 30 seconds. The first takes the second spot of area 1; the other
  // finds no free spot in an open area and must add nothing.
  world.RunFor(20.0f);
  EXPECT_EQ(floor->spawnedBoosters.size(), 2u) << "the first area's spots are full";
  EXPECT_EQ(HighestSpotArea(), 1);

  areas[1]->SetActive(true);
  areas[2]->SetActive(true);
  EXPECT_EQ(floor->LastOpenedArea(), 3);
  // The pass at 40 seconds finds area 1 full, so its three tries go to the four free spots of
  // areas 2 and 3: 2 + 3 = 5.
  world.RunFor(10.0f);
  EXPECT_EQ(floor->spawnedBoosters.size(), 5u) << "three tries a pass with three areas open";
  // For area 1 the right side is true, so both its spots must be taken. For the others it is the
  // spot's own value, which leaves open which of the four spots got the three boosters.
  for (InGameBoosterPlace* s : spots) EXPECT_EQ(s->isOccupied, s->_areaNumber == 1 || s->isOccupied);
  for (const auto& b : floor->spawnedBoosters) {
    EXPECT_TRUE(b->place()->isOccupied);
    EXPECT_EQ(b->transform()->parent(), b->place()->transform()) << "lies on its spot";
  }
}

TEST_F(FloorBoostersTest, ARestartCountsTheAreasTheLoadOpenedAgain) {
  Start();
  MakeFloor(2, /*area2Open=*/true);
  ComposeFloor();
  EXPECT_EQ(IOpenedAreas::LastOpened(), 2) << "area 2 was bought in an earlier run";
  floor->StartBoosters();
  world.RunFor(10.1f);
  EXPECT_EQ(floor->spawnedBoosters.size(), 2u);
  // Two open areas mean two tries a pass, so the second pass fills the last of the four open
  // spots, and area 3 stays empty.
  world.RunFor(10.0f);
  EXPECT_EQ(floor->spawnedBoosters.size(), 4u);
  EXPECT_EQ(HighestSpotArea(), 2);
}

TEST_F(FloorBoostersTest, AtMostThreeOfAKindAndNoneOfAKindThatRuns) {
  Start();
  // Eight spots in the open area are more than the four boosters this test gets onto the floor, so
  // a refused spawn comes from the rules for kinds and not from a lack of room.
  MakeFloor(/*spotsPerArea=*/8);
  ComposeFloor();
  for (int i = 0; i < 4; ++i) floor->SpawnFloorBooster(Only({"SpeedBooster"}));
  EXPECT_EQ(Count(BoosterType::SpeedBooster), 3);
  // Two of the three entries are of a kind already at its limit, yet this single call must still
  // put down the MoneyBooster.
  floor->SpawnFloorBooster(Only({"SpeedBooster", "SpeedBooster", "MoneyBooster"}));
  EXPECT_EQ(Count(BoosterType::SpeedBooster), 3);
  EXPECT_EQ(Count(BoosterType::MoneyBooster), 1) << "the try falls back to another kind";

  boosters->OpenBoosterOffer(Entry(BoosterType::StackBooster), nullptr);
  TakeAndWatch();
  ASSERT_TRUE(boosters->IsActive(BoosterType::StackBooster));
  // No StackBooster lies on the floor yet, so the limit of three cannot be what stops these calls;
  // the running booster is. The total stays at 3 + 1 = 4.
  for (int i = 0; i < 3; ++i) floor->SpawnFloorBooster(Only({"StackBooster"}));
  EXPECT_EQ(Count(BoosterType::StackBooster), 0) << "its booster runs";
  EXPECT_EQ(floor->spawnedBoosters.size(), 4u);
  floor->SpawnFloorBooster({});
  EXPECT_EQ(floor->spawnedBoosters.size(), 4u);
}

TEST_F(FloorBoostersTest, WalkingInOpensTheKindsOfferAndTheTakenRewardConsumesIt) {
  Start();
  MakeFloor();
  player->transform()->SetPosition({-50, 0, -50});
  ComposeFloor();
  floor->SpawnFloorBooster(Only({"SpeedBooster"}));
  floor->SpawnFloorBooster(Only({"SpeedBooster"}));
  ASSERT_EQ(floor->spawnedBoosters.size(), 2u);
  InGameBooster* first = floor->spawnedBoosters[0].get();
  // Turns false once the object is destroyed, which the raw pointer cannot show. Both pointers are
  // fetched now because consuming the first booster removes it from the list and shifts the
  // indexes.
  engine::Ref<InGameBooster> firstRef(first);
  InGameBooster* second = floor->spawnedBoosters[1].get();
  Booster* speed = Entry(BoosterType::SpeedBooster);

  WalkInto(first);
  ASSERT_TRUE(window->isShowing);
  EXPECT_EQ(window->_mainButtonText->text(), "GET");
  EXPECT_EQ(window->_durationText->text(), "2 minutes");
  world.RunFor(0.6f);
  EXPECT_TRUE(Shown(speed)) << "the pickup slides its entry in";
  PressExit();
  world.RunFor(0.6f);
  WalkInto(first);
  EXPECT_EQ(window->_mainButtonText->text(), "GET") << "picking does not use the booster up";
  EXPECT_FALSE(first->consumed());
  TakeAndWatch();
  EXPECT_TRUE(speed->IsActive());
  EXPECT_TRUE(first->consumed());
  EXPECT_FALSE(first->place()->isOccupied);
  EXPECT_EQ(floor->spawnedBoosters.size(), 1u);
  world.RunFor(1.1f);
  EXPECT_FALSE(firstRef) << "gone after its shrink";

  WalkInto(second);
  EXPECT_EQ(window->_mainButtonText->text(), "REFRESH") << "its booster runs";
}

TEST_F(FloorBoostersTest, ARewardAfterTheLifetimeStillStartsTheBoosterAndFreesNothingTwice) {
  Start();
  // With a single spot in the open area, the later StackBooster has to land exactly where the
  // picked one lay.
  MakeFloor(/*spotsPerArea=*/1);
  player->transform()->SetPosition({-50, 0, -50});
  ComposeFloor();
  floor->_timeToShowBooster = 3.0f;
  floor->SpawnFloorBooster(Only({"MoneyBooster"}));
  InGameBooster* picked = floor->spawnedBoosters.at(0).get();
  InGameBoosterPlace* spot = picked->place();
  world.RunFor(3.1f);
  EXPECT_TRUE(picked->consumed()) << "its lifetime is over";
  EXPECT_FALSE(spot->isOccupied);
  WalkInto(picked);
  ASSERT_TRUE(window->isShowing) << "it can still be entered while it shrinks";
  PressGet();
  // Spawned between the press and the reward, so the spot has a new holder when the reward for the
  // old booster arrives. Freeing the spot a second time would clear a mark that now belongs to the
  // new one.
  floor->SpawnFloorBooster(Only({"StackBooster"}));
  ASSERT_TRUE(spot->isOccupied) << "the next booster takes the spot";

  world.RunFor(sdk().adLength + 0.2f);
  EXPECT_TRUE(boosters->IsActive(BoosterType::MoneyBooster)) << "the booster starts all the same";
  EXPECT_FLOAT_EQ(boosters->moneyMultiplier, 2.0f);
  EXPECT_TRUE(spot->isOccupied) << "the late reward leaves the new booster's spot alone";
  EXPECT_EQ(floor->spawnedBoosters.size(), 1u);
}

TEST_F(FloorBoostersTest, InstantMoneyGrowsWithTheAreasAndIsSavedWithTheReward) {
  struct Case {
    int area;
    int money;
  } cases[] = {{0, 250}, {1, 250}, {2, 350}, {4, 550}};
  // Areas 0 and 1 both give 250, and each area after the first adds 100: area 4 gives 250 + 3 *
  // 100 = 550.
  for (const Case& c : cases) EXPECT_EQ(Boosters::InstantMoneyFor(c.area), c.money) << c.area;

  Start();
  MakeFloor(2, /*area2Open=*/true);
  player->transform()->SetPosition({-50, 0, -50});
  ComposeFloor();
  floor->SpawnFloorBooster(Only({"OnceMoneyRack"}));
  InGameBooster* rack = floor->spawnedBoosters.at(0).get();
  WalkInto(rack);
  ASSERT_TRUE(window->isShowing);
  EXPECT_EQ(window->_offerText->text(), "Instant Money!");
  EXPECT_EQ(window->_durationText->text(), "+350 money");
  EXPECT_EQ(window->_icon->sprite(), boosters->_moneyRackIcon.get());
  PressGet();
  EXPECT_TRUE(rack->consumed()) << "used up as soon as it is taken";
  // The rack is gone at the press, but the money comes only after the ad has run.
  EXPECT_EQ(wallet->Balance(), 0);
  world.RunFor(sdk().adLength + 0.2f);
  EXPECT_EQ(wallet->Balance(), 350);
  EXPECT_EQ(platform::PlayerPrefs::GetInt(SaveKeys::PlayerMoney), 350) << "a quit now keeps the reward";
}

}  // namespace
