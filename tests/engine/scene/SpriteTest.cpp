/*
 * Writes a small PNG or a broken file into the test world's data folder and loads it by name
 * through Resources, checking the decoded sprite on success and the null result with its logged
 * error on failure. Each test points DataDirectory at its own world's folder before it loads.
 */
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include "engine/scene/DataDirectory.h"
#include "engine/scene/Resources.h"
#include "engine/testing/World.h"
#include "tests/engine/scene/SceneFixtures.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

TEST(SceneSprite, APngLoadsByNameWithItsPixelsAndIsShared) {
  engine::testing::World world;
  engine::DataDirectory::SetRoot(world.dataDir());
  // 2 x 1: red, then half-transparent blue.
  const unsigned char rgba[] = {255, 0, 0, 255, 0, 0, 255, 128};
  std::filesystem::create_directories(world.dataDir() / "assets/sprites");
  // The last argument is the row stride: 2 pixels of 4 bytes make 8. The writer returns 0 on
  // failure, and then there is nothing to load.
  ASSERT_NE(
      stbi_write_png((world.dataDir() / "assets/sprites/YellowToy.png").string().c_str(), 2, 1, 4, rgba, 8),
      0);

  engine::Sprite* s = engine::Resources::Load<engine::Sprite>("YellowToy");
  ASSERT_NE(s, nullptr) << world.logs().entries().back().message;
  EXPECT_EQ(s->name(), "YellowToy");
  EXPECT_EQ(s->width(), 2);
  EXPECT_EQ(s->height(), 1);
  EXPECT_EQ(s->pixels(), std::vector<std::uint8_t>(rgba, rgba + 8));
  // Two pixels give 0.02 units, so a sprite has 100 pixels to the unit.
  EXPECT_FLOAT_EQ(s->size().x, 0.02f);
  EXPECT_EQ(engine::Resources::Load<engine::Sprite>("sprites/YellowToy"), s);
}

TEST(SceneSprite, ABrokenOrMissingFileIsAnErrorNotACrash) {
  engine::testing::World world;
  engine::DataDirectory::SetRoot(world.dataDir());
  scenetest::WriteFile(world.dataDir(), "assets/Broken.png", "not a png");
  EXPECT_EQ(engine::Resources::Load<engine::Sprite>("Broken"), nullptr);
  EXPECT_TRUE(world.logs().Contains(engine::LogLevel::Error, "assets/Broken.png: not a readable PNG"));
  EXPECT_EQ(engine::Resources::Load<engine::Sprite>("RedToy"), nullptr);
  EXPECT_TRUE(world.logs().Contains(engine::LogLevel::Error, "no asset named 'RedToy'"));
}
