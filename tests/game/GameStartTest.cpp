/*
 * Loads the boot scene in a fresh world, lets simulated time run and inspects the scenes,
 * singletons, log and saved values that result. The boot scene stays loaded beside the shop, so
 * two scenes are expected after a start and after a rebuild alike. Counting log lines shows what
 * ran once and what ran again, which the final state alone could not tell.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "game/characters/Player.h"
#include "game/framework/AudioManager.h"
#include "game/framework/DebugSystem.h"
#include "game/framework/FakeLoadScreen.h"
#include "game/framework/FrameworkInstance.h"
#include "game/framework/FrameworkServices.h"
#include "game/framework/PoolStorage.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/Sounds.h"
#include "game/framework/Vibration.h"
#include "platform/PlayerPrefs.h"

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

  // The two waits bracket the load: after 0.9 s the shop must not exist yet, and after 4.0 s in
  // total it must be up and the load screen hidden.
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
  // The cues are the enum values 0 to 10. The asset is asserted first because its clip is read on
  // the next line.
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
  // The events are looked up by string, so a name that is misspelt or missing on the bus shows up
  // here, with the name in the failure message.
  for (const char* name :
       {"onStartInput", "onInput", "onStopInput", "onSwipeRight", "onSwipeLeft", "onSwipeUp", "onSwipeDown",
        "ShowZone", "onDebugNextLevel", "onDebugPreviosLevel", "onDebugRestartLevel", "onDebugResetGame"})
    EXPECT_TRUE(bus->HasEvent(name)) << name;
}

// The debug panel's restart and reset, on the real scenes: the shop comes back as the active
// scene beside the boot, its root order runs again, the framework does not start again, and
// only reset forgets the saved progress.
TEST(GameStartTest, DebugRestartAndResetRebuildTheShop) {
  struct Case {
    const char* what;
    bool reset;
  } cases[] = {{"restart", false}, {"reset", true}};
  for (const Case& c : cases) {
    // A new world for each case keeps the log counts below per case: one framework start, and two
    // root orders, the first from the boot and the second from the rebuild.
    engine::testing::World world;
    ASSERT_NE(SceneManager::LoadScene(0), nullptr);
    world.RunFor(4.0f);
    // Held as a Ref so that it turns false when the scene is destroyed. Comparing raw pointers
    // would not do, as the new scene could be given the old address.
    engine::Ref<engine::Scene> oldShop(SceneManager::GetSceneByName("Shop"));
    ASSERT_TRUE(Player::Instance) << c.what;
    // Must be read before the saved balance is overwritten below, since it is what a reset has to
    // come back to.
    const int startMoney = Player::Instance->GetMoney();
    ASSERT_TRUE(oldShop) << c.what;
    // Written straight to the saved values while the old shop runs, so the old player's own
    // balance is untouched. After a restart a balance of 500 can then only have come from the
    // save.
    platform::PlayerPrefs::SetInt("PlayerMoney", 500);
    platform::PlayerPrefs::SetString("BoughtZones", R"({"ids":[2,0]})");

    DebugSystem* panel = FrameworkServices::Instance->debugSystem.get();
    if (c.reset)
      panel->ResetGame();
    else
      panel->RestartLevel();
    world.RunFor(3.0f);

    EXPECT_FALSE(oldShop) << c.what;
    EXPECT_FALSE(FrameworkServices::GetSceneController()->loadScreen->gameObject()->activeSelf()) << c.what;
    ASSERT_EQ(SceneManager::sceneCount(), 2) << c.what;
    engine::Scene* shop = SceneManager::GetSceneByName("Shop");
    ASSERT_NE(shop, nullptr) << c.what;
    EXPECT_EQ(SceneManager::GetActiveScene(), shop) << c.what;
    EXPECT_EQ(world.logs().Count(LogLevel::Info, "Quorvik is Initialized"), 1) << c.what;
    int rootOrders = 0;
    for (const auto& e : world.logs().entries())
      rootOrders += e.level == LogLevel::Info && e.message.starts_with("RootOrder: composed ") ? 1 : 0;
    EXPECT_EQ(rootOrders, 2) << c.what;
    ASSERT_TRUE(PoolStorage::Instance) << c.what;
    // The singletons must belong to the new shop; one left over from the old scene would pass the
    // null check but fail this one.
    EXPECT_EQ(PoolStorage::Instance->gameObject()->scene(), shop) << c.what;
    if (c.reset) {
      // The fresh shop's upgrade rows save the balance as they show their prices.
      EXPECT_EQ(SaveLoader::GetPlayerMoney(), startMoney);
      EXPECT_TRUE(SaveLoader::GetBoughtZones().empty());
    } else {
      // The ids must come back in the order they were saved, {2, 0} and not sorted.
      EXPECT_EQ(SaveLoader::GetPlayerMoney(), 500);
      EXPECT_EQ(SaveLoader::GetBoughtZones(), (std::vector<std::int32_t>{2, 0}));
    }
    ASSERT_TRUE(Player::Instance) << c.what;
    EXPECT_EQ(Player::Instance->gameObject()->scene(), shop) << c.what;
    EXPECT_EQ(Player::Instance->GetMoney(), c.reset ? startMoney : 500)
        << c.what << ": the new player's balance";
    for (const auto& e : world.logs().entries())
      EXPECT_NE(e.level, LogLevel::Error) << c.what << ": " << e.message;
  }
}

}  // namespace
