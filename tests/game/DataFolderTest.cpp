#include <gtest/gtest.h>

#include <string>

#include "engine/scene/DataCheck.h"
#include "engine/scene/DataDirectory.h"
#include "engine/testing/World.h"

// Every scene, template and asset the game ships must load: a game test, as the scenes are
// made of the game's components.
TEST(SceneDataFolder, EveryFileUnderDataLoads) {
  engine::testing::World world;
  engine::DataCheck::Report report = engine::DataCheck::Run(engine::DataDirectory::DefaultRoot());
  std::string all;
  for (auto& p : report.problems) all += p + "\n";
  EXPECT_TRUE(report.problems.empty()) << all;
}
