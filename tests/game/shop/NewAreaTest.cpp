#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/monetization/Analytics.h"
#include "game/shop/NewArea.h"
#include "platform/MetricsService.h"

namespace {

struct Opened {
  std::vector<int> areas;
  void On(int area) { areas.push_back(area); }
};

class NewAreaTest : public ::testing::Test {
 protected:
  // An area placed inactive, as the shop's later areas are, with a listener attached.
  NewArea* MakeArea(int number) {
    auto* go = world.Create("Area" + std::to_string(number));
    go->SetActive(false);
    auto* area = go->AddComponent<NewArea>();
    area->_areaNumber = number;
    area->AddAreaOpenedListener(engine::Delegate<int>::Lambda([this](int a) { opened.On(a); }));
    return area;
  }
  engine::testing::World world;
  Opened opened;
};

TEST_F(NewAreaTest, TheFirstOpeningIsAnnouncedAndRememberedOnceTheReportHasGone) {
  NewArea* area = MakeArea(2);
  area->gameObject()->SetActive(true);
  EXPECT_EQ(opened.areas, std::vector<int>{2});
  // Quitting inside the report's wait must leave the area unreported.
  world.RunFor(0.9f);
  EXPECT_FALSE(SaveLoader::IsAreaReported(2));
  world.RunFor(0.2f);
  EXPECT_TRUE(SaveLoader::IsAreaReported(2));

  area->gameObject()->SetActive(false);
  area->gameObject()->SetActive(true);
  EXPECT_EQ(opened.areas, std::vector<int>{2});
}

TEST_F(NewAreaTest, AreaOneAndReportedAreasStayQuiet) {
  SaveWriter::SetAreaReported(3);
  NewArea* first = MakeArea(1);
  NewArea* third = MakeArea(3);
  first->gameObject()->SetActive(true);
  third->gameObject()->SetActive(true);
  world.RunFor(1.5f);
  EXPECT_TRUE(opened.areas.empty());
  EXPECT_FALSE(SaveLoader::IsAreaReported(1));
}

// Switched off and on again inside the wait: one announcement, and the area is still
// reported next time because its wait never finished.
TEST_F(NewAreaTest, ReopenedInsideTheWaitIsAnnouncedOnce) {
  NewArea* area = MakeArea(2);
  area->gameObject()->SetActive(true);
  world.Step();
  area->gameObject()->SetActive(false);
  area->gameObject()->SetActive(true);
  world.RunFor(1.5f);
  EXPECT_EQ(opened.areas, std::vector<int>{2});
  EXPECT_FALSE(SaveLoader::IsAreaReported(2));
}

// With the analytics in the scene the area counts as reported exactly when its level report
// has gone out.
TEST_F(NewAreaTest, TheAreaIsMarkedReportedWithItsLevelReport) {
  auto* go = world.Create("Analytics");
  auto* analytics = go->AddComponent<Refactoring::analytics::Analytics>();
  analytics->_firebaseEvents.Reset(go->AddComponent<Refactoring::analytics::FirebaseEvents>());
  analytics->Init();
  auto sentStart = [] {
    return !platform::MetricsService::Current().recorder().Calls("reportEvent", "level_start").empty();
  };
  MakeArea(2)->gameObject()->SetActive(true);
  while (!sentStart()) {
    EXPECT_FALSE(SaveLoader::IsAreaReported(2));
    world.Step();
    ASSERT_LT(engine::Time::frameCount, 200);
  }
  world.Step();
  EXPECT_TRUE(SaveLoader::IsAreaReported(2));
}

}  // namespace
