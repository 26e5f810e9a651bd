#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FakeLoadScreen.h"
#include "game/framework/FrameworkInstance.h"
#include "game/framework/FrameworkServices.h"
#include "game/framework/PoolStorage.h"
#include "game/framework/Sounds.h"
#include "game/framework/Vibration.h"

using engine::LogLevel;
using engine::SceneManager;

namespace {

// The real boot scene from data/, as the app starts it.
TEST(GameStartTest, BootSceneStartsTheFrameworkAndBringsUpTheShop) {
  engine::testing::World world;
  ASSERT_NE(SceneManager::LoadScene(0), nullptr);
  FrameworkInstance* fw = FrameworkServices::Instance.get();
  ASSERT_NE(fw, nullptr);
  FakeLoadScreen* screen = fw->sceneController->loadScreen.get();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->gameObject()->activeInHierarchy());  // shown from the start
  EXPECT_NE(FrameworkServices::GetJoystickInputManager(), nullptr);
  EXPECT_EQ(fw->audioManager->controllerCount(), 5);

  world.RunFor(0.9f);
  EXPECT_EQ(SceneManager::GetSceneByName("Shop"), nullptr);
  world.RunFor(3.1f);

  EXPECT_EQ(world.logs().Count(LogLevel::Info, "Quorvik is Initialized"), 1);
  ASSERT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_NE(SceneManager::GetSceneByName("Boot"), nullptr);
  ASSERT_NE(SceneManager::GetSceneByName("Shop"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene(), SceneManager::GetSceneByName("Shop"));
  EXPECT_FALSE(screen->gameObject()->activeSelf());

  // The shop's root order has run.
  EXPECT_EQ(engine::Time::targetFrameRate, 60);
  ASSERT_TRUE(PoolStorage::Instance);
  EXPECT_EQ(PoolStorage::Instance->moneyPool()->freeCount(), 30);
  ASSERT_TRUE(Refactoring::feeling::Sounds::Instance);
  for (int cue = 0; cue < 11; ++cue) {
    auto* asset =
        Refactoring::feeling::Sounds::Instance->AssetOf(static_cast<Refactoring::feeling::SoundType>(cue));
    ASSERT_NE(asset, nullptr) << cue;
    EXPECT_NE(asset->audioClip.get(), nullptr) << cue;
  }
  EXPECT_TRUE(Refactoring::feeling::Vibration::Instance);
  for (const auto& e : world.logs().entries()) EXPECT_NE(e.level, LogLevel::Error) << e.message;
}

TEST(GameStartTest, EveryNameTheFrameworkRaisesIsDeclared) {
  engine::testing::World world;
  ASSERT_NE(SceneManager::LoadScene(0), nullptr);
  CallbackSystem* bus = FrameworkServices::GetCallbackSystem();
  for (const char* name :
       {"onStartInput", "onInput", "onStopInput", "onSwipeRight", "onSwipeLeft", "onSwipeUp", "onSwipeDown",
        "ShowZone", "onDebugNextLevel", "onDebugPreviosLevel", "onDebugRestartLevel", "onDebugResetGame"})
    EXPECT_TRUE(bus->HasEvent(name)) << name;
}

}  // namespace
