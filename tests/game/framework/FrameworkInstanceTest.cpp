/*
 * Wakes a FrameworkInstance and checks which services it starts, what halts the start-up and that
 * the game scene is loaded just once. MakeFramework() wires a complete set of services to an
 * inactive object, and Boot() activates it. Each service leaves a trace the tests can read: a
 * known event on the bus, five audio controllers, an "init" call in the social recorder. Comparing
 * the traces shows how far the start-up got, and the scenes are checked after running the world
 * for a few seconds.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/scene/DataDirectory.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "game/framework/FrameworkInstance.h"
#include "game/framework/FrameworkServices.h"
#include "platform/SocialService.h"
#include "tests/game/framework/SmallBuildList.h"

using engine::LogLevel;
using engine::SceneManager;

namespace {

// A boot scene built in code: every service on its own object, the framework object last and
// inactive until Boot() so that the references are set before it wakes, as a scene load does.
class FrameworkInstanceTest : public ::testing::Test {
 protected:
  FrameworkInstanceTest() {
    // Comes before any loading, since the tests address scenes by build index.
    fwtest::UseSmallBuildList(world.dataDir());
    framework = MakeFramework("Framework");
  }
  // Builds new service objects on each call, so a second framework has its own bus and audio
  // manager to inspect. It leaves joystickInputManager unset; the test that needs one adds it
  // before Boot().
  FrameworkInstance* MakeFramework(const char* name) {
    auto* go = world.Create(name);
    go->SetActive(false);
    auto* fw = go->AddComponent<FrameworkInstance>();
    auto* bus = world.Create("Bus")->AddComponent<CallbackSystem>();
    bus->events = {EventWithCallback("onInput")};
    auto* tpl = world.Create("SourceTemplate");
    auto* src = tpl->AddComponent<engine::AudioSource>();
    src->SetPlayOnAwake(false);
    auto* ctl = tpl->AddComponent<AudioController>();
    ctl->source.Reset(src);
    auto* audio = world.Create("Audio")->AddComponent<AudioManager>();
    audio->audioControllerPrefab.Reset(ctl);
    audio->sourceParent.Reset(world.Create("Sources")->transform());
    auto* scenes = world.Create("Scenes")->AddComponent<SceneController>();
    auto* debug = world.Create("Debug")->AddComponent<DebugSystem>();
    auto* particles = world.Create("Particles")->AddComponent<ParticleSystemManager>();
    auto* analytics = world.Create("Analytics")->AddComponent<AnalyticsManager>();
    analytics->_facebookInitialize.Reset(analytics->gameObject()->AddComponent<FacebookInitialize>());
    fw->analyticsManager.Reset(analytics);
    fw->callbackSystem.Reset(bus);
    fw->audioManager.Reset(audio);
    fw->sceneController.Reset(scenes);
    fw->debugSystem.Reset(debug);
    fw->particleSystemManager.Reset(particles);
    return fw;
  }
  // The services start inside this call, so tests can check them at once. The game scene needs
  // further frames.
  void Boot(FrameworkInstance* fw) { fw->gameObject()->SetActive(true); }
  engine::testing::World world;
  FrameworkInstance* framework = nullptr;
};

TEST_F(FrameworkInstanceTest, StartsEveryServiceAndLoadsTheGameBesideTheBoot) {
  Boot(framework);
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "Quorvik is Initialized"), 1);
  EXPECT_TRUE(FrameworkServices::IsInitialized());
  EXPECT_EQ(FrameworkServices::Instance.get(), framework);
  EXPECT_EQ(FrameworkServices::GetCallbackSystem(), framework->callbackSystem.get());
  EXPECT_EQ(FrameworkServices::GetAudioManager(), framework->audioManager.get());
  EXPECT_EQ(FrameworkServices::GetSceneController(), framework->sceneController.get());
  // The fixture sets no joystick manager, and the start-up must get through without one.
  EXPECT_EQ(FrameworkServices::GetJoystickInputManager(), nullptr);
  EXPECT_TRUE(framework->callbackSystem->HasEvent("onInput"));
  // Five is the number that AudioManager::Init() makes, so 5 or 0 tells whether it ran.
  EXPECT_EQ(framework->audioManager->controllerCount(), 5);
  // The social SDK was started, after the audio manager and before the debug panel.
  EXPECT_EQ(platform::SocialService::Current().recorder().Count("init"), 1);
  world.RunFor(2.0f);
  ASSERT_NE(SceneManager::GetSceneByBuildIndex(1), nullptr);
  EXPECT_NE(SceneManager::GetSceneByBuildIndex(0), nullptr);
  // The game scene becomes the active one, while the boot scene, index 0, stays loaded beside it.
  EXPECT_EQ(SceneManager::GetActiveScene(), SceneManager::GetSceneByBuildIndex(1));
}

// The stick is left out on purpose. The bus already knows its event, but there are no audio
// controllers, no social start and no game scene, so the joystick check comes after the bus and
// before all of those.
TEST_F(FrameworkInstanceTest, JoystickWithoutItsStickStopsTheStartUpThere) {
  auto* input = world.Create("JoystickInput")->AddComponent<JoystickInputManager>();
  framework->joystickInputManager.Reset(input);
  Boot(framework);
  EXPECT_TRUE(world.logs().Contains(LogLevel::Error, "Field \"Joystick\" is empty"));
  EXPECT_TRUE(framework->callbackSystem->HasEvent("onInput"));
  EXPECT_EQ(framework->audioManager->controllerCount(), 0);
  EXPECT_EQ(platform::SocialService::Current().recorder().Count("init"), 0);
  // Allows more time than the normal start needs, so a load that was merely late would be noticed.
  world.RunFor(3.0f);
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), nullptr);
}

TEST_F(FrameworkInstanceTest, SecondFrameworkRemovesItselfAndStartsNothing) {
  FrameworkInstance* second = MakeFramework("Framework2");
  // The raw pointer dangles once the second framework is destroyed; the Ref turns false instead.
  // The bus and the audio manager are fetched beforehand because they sit on objects of their own
  // and can still be read afterwards.
  engine::Ref<FrameworkInstance> secondRef(second);
  CallbackSystem* secondBus = second->callbackSystem.get();
  AudioManager* secondAudio = second->audioManager.get();
  Boot(framework);
  // The order matters: the framework that woke first keeps its place, and the later one gives way.
  Boot(second);
  world.RunFor(3.0f);
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "Quorvik is Initialized"), 1);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(FrameworkServices::Instance.get(), framework);
  EXPECT_FALSE(secondBus->HasEvent("onInput"));
  EXPECT_EQ(secondAudio->controllerCount(), 0);
  // The boot scene and one game scene; a load started by the second framework would make three.
  EXPECT_EQ(SceneManager::sceneCount(), 2);
}

TEST_F(FrameworkInstanceTest, GameAlreadyLoadedIsNotLoadedAgain) {
  // Loads the game scene before the framework wakes. The start-up must notice it and leave the
  // count at two, where a second load would give three.
  SceneManager::LoadScene(1, engine::LoadSceneMode::Additive);
  Boot(framework);
  world.RunFor(3.0f);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
}

}  // namespace
