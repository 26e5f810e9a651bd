#include "app/GameStart.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/DataDirectory.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"

namespace {

// The real boot scene loads the shop behind its load screen; when the shop can't be loaded the
// headless driver must learn of it, not idle on the load screen.
TEST(GameStartTest, AShopThatFailsToLoadIsReportedToTheDriver) {
  const struct {
    const char* what;
    const char* shopText;  // null: the real shop
  } cases[] = {
      {"the real shop", nullptr},
      {"malformed JSON", "{\"objects\": ["},
      {"an unknown component", R"({"objects": [{"components": [{"type": "NoSuchThing"}]}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::testing::World world;
    if (c.shopText) {
      const auto shop = world.dataDir() / "Shop.json";
      std::ofstream(shop) << c.shopText;
      engine::SceneManager::SetBuildList({"scenes/Boot.json", shop.string()});
    }
    ASSERT_TRUE(StartGame());
    std::string error;
    EXPECT_FALSE(GameFailedToLoad(error));
    world.RunFor(4.0f);
    EXPECT_EQ(GameFailedToLoad(error), c.shopText != nullptr) << error;
    if (c.shopText) {
      EXPECT_NE(error.find("Shop.json"), std::string::npos) << error;
      EXPECT_EQ(engine::SceneManager::GetSceneByName("Shop"), nullptr);
    }
  }
}

}  // namespace
