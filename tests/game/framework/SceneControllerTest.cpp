/*
 * Runs the scene controller against real scene files: a boot scene at index 0 and a game scene at
 * index 1 that is loaded on top of it. A load goes through a wait, the load with progress on the
 * slider, a second wait, and a fade after which the overlay is switched off. The tests step the
 * world through these phases and look at the scene count, the active scene, the slider and the
 * overlay's alpha. Further tests cover failed loads, a stopped game clock, reloads, and requests
 * that overlap.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/DataDirectory.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/framework/SceneController.h"
#include "tests/game/framework/SmallBuildList.h"

using engine::SceneManager;

namespace {

class SceneControllerTest : public ::testing::Test {
 protected:
  SceneControllerTest() {
    fwtest::UseSmallBuildList(world.dataDir());
    auto* overlay = world.Create("LoadScreen");
    group = overlay->AddComponent<engine::CanvasGroup>();
    slider = overlay->AddComponent<engine::Slider>();
    // A non-zero start value, so that a later 0 proves the overlay empties the slider when it
    // wakes.
    slider->SetValue(0.4f);
    // As a scene load does: fields first, then the object wakes.
    overlay->SetActive(false);
    screen = overlay->AddComponent<FakeLoadScreen>();
    screen->_canvasGroup.Reset(group);
    screen->_loadingSlider.Reset(slider);
    overlay->SetActive(true);
    // Attached after the overlay has woken, so the reset to 0 is not recorded and progress stays
    // empty until a load reports something.
    slider->onValueChanged.AddLambda([this](float v) { progress.push_back(v); }, slider);
    controller = world.Create("Scenes")->AddComponent<SceneController>();
    controller->loadScreen.Reset(screen);
  }
  // Gives null until the game scene is loaded, which the tests use as their sign that a load has
  // finished.
  engine::Scene* Game() { return SceneManager::GetSceneByBuildIndex(1); }
  engine::testing::World world;
  engine::CanvasGroup* group = nullptr;
  engine::Slider* slider = nullptr;
  FakeLoadScreen* screen = nullptr;
  SceneController* controller = nullptr;
  std::vector<float> progress;
};

TEST_F(SceneControllerTest, OverlayStartsEmpty) {
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(SceneControllerTest, LoadWaitsShowsProgressWaitsAndFades) {
  controller->LoadGame();
  // Just short of the end of the first wait: no scene yet and no progress reported.
  world.RunFor(0.95f);
  EXPECT_EQ(Game(), nullptr);
  EXPECT_TRUE(progress.empty());
  // The limit of 600 frames keeps a load that never finishes from hanging the test; the assertion
  // after the loop then fails.
  int frames = 0;
  while (!Game() && frames++ < 600) world.Step();
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene(), Game());
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  // Times from here count from the end of the load. At 0.95 s the second wait still holds alpha at
  // 1, at 1.25 s the fade is running, and at 1.6 s the overlay is off.
  world.RunFor(0.95f);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  world.RunFor(0.3f);  // into the fade
  EXPECT_GT(group->alpha(), 0.0f);
  EXPECT_LT(group->alpha(), 1.0f);
  EXPECT_TRUE(screen->gameObject()->activeSelf());
  world.RunFor(0.35f);
  EXPECT_FALSE(screen->gameObject()->activeSelf());
}

// A load that can't start and one that fails part-way end alike: the screen stays up over the
// empty boot scene and the log says why.
TEST_F(SceneControllerTest, AFailedLoadKeepsTheScreenUpAndSaysSo) {
  struct Case {
    const char* name;
    int buildIndex;
    const char* message;
  };
  // Index 7 lies outside the list of two scenes, so the load can't start. Index 1 is listed, but
  // its file has an unexpected "oops" field and fails while loading. The second round also shows
  // that a failed load doesn't block the next request.
  for (const Case& c :
       {Case{"refused", 7, "the scene with build index 7 could not be loaded"},
        Case{"broken file", 1, "the scene with build index 1 failed to load: scenes/Game.json"}}) {
    SCOPED_TRACE(c.name);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // load reads it.
    std::ofstream(world.dataDir() / "scenes/Game.json") << R"({"objects": [{"name": "Floor", "oops": 1}]})";
    world.logs().Clear();
    controller->sceneToLoadBuildIndex = c.buildIndex;
    controller->LoadGame();
    world.RunFor(5.0f);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(world.logs().Contains(engine::LogLevel::Error, c.message));
  }
}

TEST_F(SceneControllerTest, NothingHappensWhenTheGameIsAlreadyLoaded) {
  // Loads the game scene without the controller. LoadGame then finds it present and runs no phase
  // at all, so the overlay isn't faded away either.
  SceneManager::LoadScene(1, engine::LoadSceneMode::Additive);
  controller->LoadGame();
  world.RunFor(4.0f);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_TRUE(progress.empty());
  EXPECT_TRUE(screen->gameObject()->activeSelf());
}

TEST_F(SceneControllerTest, WaitsAndTheFadePauseWithTheGameClock) {
  controller->LoadGame();
  engine::Time::timeScale = 0.0f;
  world.RunFor(3.0f);
  EXPECT_EQ(Game(), nullptr);
  engine::Time::timeScale = 1.0f;
  int frames = 0;
  while (!Game() && frames++ < 600) world.Step();
  ASSERT_NE(Game(), nullptr);
  engine::Time::timeScale = 0.0f;
  world.RunFor(3.0f);  // the wait after the load holds
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  engine::Time::timeScale = 1.0f;
  // The same 1.25 s as in the plain load test. The 3 s with the clock stopped must not count
  // towards it.
  world.RunFor(1.25f);  // into the fade
  const float midFade = group->alpha();
  EXPECT_LT(midFade, 1.0f);
  engine::Time::timeScale = 0.0f;
  world.RunFor(3.0f);
  // An unchanged value shows that the fade neither moved on nor started over while the clock stood
  // still.
  EXPECT_FLOAT_EQ(group->alpha(), midFade);
  EXPECT_TRUE(screen->gameObject()->activeSelf());
  engine::Time::timeScale = 1.0f;
  world.RunFor(0.5f);
  EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(SceneControllerTest, ReloadReplacesTheGameSceneAndMakesItActive) {
  controller->LoadGame();
  world.RunFor(4.0f);
  // The Ref turns false once its scene is destroyed, so it can show that the old scene is gone; a
  // raw pointer would just dangle.
  engine::Ref<engine::Scene> old(Game());
  ASSERT_TRUE(old);
  controller->ReloadGame();
  world.RunFor(3.0f);
  EXPECT_FALSE(old);
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene(), Game());
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_NE(SceneManager::GetSceneByBuildIndex(0), nullptr);
}

// A second request while the shop is still on its way (a double-tapped restart, or a restart
// pressed during the first load) must not bring up a second copy of it.
TEST(SceneControllerRequestsTest, WhileTheGameIsOnItsWayItLoadsOnce) {
  // Each case is one way for requests to overlap or be cut short. All must end the same way: two
  // scenes, with the game scene active.
  struct Case {
    const char* what;
    std::function<void(SceneController*, engine::testing::World&)> act;
  } cases[] = {
      {"two loads",
       [](SceneController* c, engine::testing::World&) {
         c->LoadGame();
         c->LoadGame();
       }},
      {"restart during the first load",
       [](SceneController* c, engine::testing::World& w) {
         c->LoadGame();
         w.RunFor(0.5f);
         c->ReloadGame();
       }},
      {"first load stopped with its object, then asked again",
       [](SceneController* c, engine::testing::World& w) {
         c->LoadGame();
         w.RunFor(0.5f);
         // Switching the object off stops the load. If the controller still took it to be under
         // way, the next LoadGame would do nothing and no game scene would appear.
         c->gameObject()->SetActive(false);
         c->gameObject()->SetActive(true);
         c->LoadGame();
       }},
      {"asked while its object was inactive, then asked again",
       [](SceneController* c, engine::testing::World&) {
         c->gameObject()->SetActive(false);
         c->LoadGame();  // the routine can't start
         c->gameObject()->SetActive(true);
         c->LoadGame();
       }},
      {"restart twice",
       [](SceneController* c, engine::testing::World& w) {
         c->LoadGame();
         w.RunFor(4.0f);
         c->ReloadGame();
         w.RunFor(0.5f);
         c->ReloadGame();
       }},
  };
  for (auto& c : cases) {
    engine::testing::World w;
    std::filesystem::create_directories(w.dataDir() / "scenes");
    std::ofstream(w.dataDir() / "scenes/Boot.json") << R"({"objects": []})";
    std::ofstream(w.dataDir() / "scenes/Game.json") << R"({"objects": [{"name": "Floor"}]})";
    engine::DataDirectory::SetRoot(w.dataDir());
    SceneManager::SetBuildList({"scenes/Boot.json", "scenes/Game.json"});
    SceneManager::LoadScene(0);
    // No load screen is assigned, so these loads also have to finish without one.
    auto* ctl = w.Create("Scenes")->AddComponent<SceneController>();
    c.act(ctl, w);
    w.RunFor(5.0f);
    // A second copy of the game scene would make this 3.
    EXPECT_EQ(SceneManager::sceneCount(), 2) << c.what;
    ASSERT_NE(SceneManager::GetSceneByBuildIndex(1), nullptr) << c.what;
    EXPECT_EQ(SceneManager::GetActiveScene(), SceneManager::GetSceneByBuildIndex(1)) << c.what;
  }
}

}  // namespace
