/*
 * Checks that the pause signal fires on a change of state and not on each request: pausing twice
 * and then resuming once is heard as true, then false.
 */
#include "engine/application/Application.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/World.h"

namespace {

TEST(ApplicationTest, PauseChangesAreReportedOnce) {
  engine::testing::World world;
  std::vector<bool> seen;
  auto connection = engine::Application::pauseChanged().AddLambda([&](bool p) { seen.push_back(p); });
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(engine::Application::isPaused());
}

}  // namespace
