#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/NewArea.h"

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

}  // namespace
