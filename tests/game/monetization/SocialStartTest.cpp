/*
 * Follows the social SDK's start from AnalyticsManager::Init through the FacebookInitialize
 * component it refers to. Initialization finishes some frames after the call, so the tests step
 * the world before they look at the service's recorder, the log or the time scale.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "game/monetization/AnalyticsManager.h"
#include "game/monetization/FacebookInitialize.h"
#include "platform/SdkSettings.h"
#include "platform/SocialService.h"

namespace {

using engine::LogLevel;

class SocialStartTest : public ::testing::Test {
 protected:
  SocialStartTest() {
    auto* go = world.Create("Analytics");
    manager = go->AddComponent<AnalyticsManager>();
    manager->_facebookInitialize.Reset(world.Create("Facebook")->AddComponent<FacebookInitialize>());
  }
  static platform::SdkCallRecorder& Social() { return platform::SocialService::Current().recorder(); }

  engine::testing::World world;
  AnalyticsManager* manager = nullptr;
};

TEST_F(SocialStartTest, StartsTheSdkAndActivatesTheAppOnce) {
  manager->Init();
  EXPECT_EQ(Social().Count("activateApp"), 0);  // never inside the call
  world.Step(3);
  EXPECT_TRUE(platform::SocialService::Current().IsInitialized());
  EXPECT_EQ(Social().Count("activateApp"), 1);
  // A second start-up finds the SDK up and only activates.
  manager->Init();
  EXPECT_EQ(Social().Count("init"), 1);
  EXPECT_EQ(Social().Count("activateApp"), 2);
}

TEST_F(SocialStartTest, TheSdksScreenPausesTheGameWhileItCoversIt) {
  platform::SdkSettings::Current().social.coverSeconds = 2.0f;
  // A scale other than 1 tells a reset to full speed apart from a return to the earlier value.
  engine::Time::timeScale = 0.5f;
  manager->Init();
  world.Step(2);
  EXPECT_TRUE(platform::SocialService::Current().covering());
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  const float gameTime = engine::Time::time;
  // RunFor goes on while the time scale is 0, so the cover's 2 s pass although game time stands
  // still. After 1.5 s the screen is still up; another 0.6 s makes 2.1 s and takes it down.
  world.RunFor(1.5f);
  EXPECT_EQ(engine::Time::time, gameTime);
  world.RunFor(0.6f);
  EXPECT_FALSE(platform::SocialService::Current().covering());
  // Shown again: full speed, whatever the scale was before.
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_EQ(Social().Count("activateApp"), 1);
}

TEST_F(SocialStartTest, AFailedStartIsLoggedAndTheGameRunsOn) {
  platform::SdkSettings::Current().social.failInitialization = true;
  manager->Init();
  world.Step(3);
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "Failed to Initialize the Facebook SDK"), 1);
  // A failed start never activates the app, and the time scale stays at 1, so the game is not left
  // paused.
  EXPECT_EQ(Social().Count("activateApp"), 0);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
