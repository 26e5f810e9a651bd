/*
 * Follows scenes through loading and unloading over several frames: when progress moves, when the
 * completion callback runs, what the scene list shows in between, and which requests are turned
 * down. Each test starts with the Boot scene loaded and asks for an operation, then steps the
 * world, because the asynchronous work advances with the frames. The probe's event list gives the
 * order of the lifecycle calls. The last test covers which assets and templates are released once
 * nothing refers to them.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/DataDirectory.h"
#include "engine/scene/Resources.h"
#include "engine/testing/World.h"
#include "tests/engine/scene/SceneFixtures.h"

using engine::SceneManager;
using scenetest::Probe;

namespace {

class SceneManagerTest : public ::testing::Test {
 protected:
  // Boot is build index 0 and Shop is 1. The files are in place before the load, and if loading
  // Boot fails here, GoogleTest doesn't run the test body.
  void SetUp() override {
    engine::DataDirectory::SetRoot(world.dataDir());
    scenetest::WriteFile(world.dataDir(), "scenes/Boot.json",
                         R"({"objects": [{"name": "Framework", "components": [{"type": "Probe"}]}]})");
    scenetest::WriteFile(world.dataDir(), "scenes/Shop.json",
                         R"({"objects": [{"name": "Floor", "components": [{"type": "Probe"}],
                             "children": [{"name": "Counter", "components": [{"type": "Probe"}]}]}]})");
    SceneManager::SetBuildList({"scenes/Boot.json", "scenes/Shop.json"});
    ASSERT_NE(SceneManager::LoadScene(0), nullptr);
  }
  engine::testing::World world;
};

TEST_F(SceneManagerTest, AdditiveLoadRisesOverFramesAndCompletesOnALaterFrame) {
  // Loading Boot in SetUp has already recorded events for "Framework"; clearing them leaves just
  // those of the shop scene for the comparison at the end.
  Probe::Events().clear();
  auto op = SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Additive);
  ASSERT_NE(op, nullptr);
  const int startFrame = engine::Time::frameCount;
  int completedFrame = -1;
  int calls = 0;
  // The callback writes to local variables by reference, so it has to run while this test body is
  // active, which the stepping loop below sees to.
  auto connection = op->completed.AddLambda([&](engine::AsyncOperation* done) {
    ++calls;
    completedFrame = engine::Time::frameCount;
    EXPECT_TRUE(done->isDone());
    ASSERT_NE(done->scene(), nullptr);
    EXPECT_EQ(done->scene()->buildIndex(), 1);
    // The scene is complete and awake when its completion runs.
    EXPECT_NE(engine::GameObject::Find("Counter"), nullptr);
  });
  // The first sample is taken before any step and must therefore be 0.
  std::vector<float> progress{op->progress()};
  // The limit of 10 steps keeps the test from hanging if the operation doesn't finish; the check
  // after the loop then reports it.
  for (int i = 0; i < 10 && !op->isDone(); ++i) {
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), nullptr) << "not listed before it has loaded";
    world.Step();
    progress.push_back(op->progress());
  }
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(calls, 1);
  // Completion comes at least two frames after the request: a request made in frame 5 may complete
  // in frame 7 or later.
  EXPECT_GT(completedFrame, startFrame + 1);
  EXPECT_EQ(progress.front(), 0.0f);
  EXPECT_EQ(progress.back(), 1.0f);
  // The starting value plus at least three steps. The loop below then requires progress to rise
  // with each step, so a frame without progress is a failure too.
  EXPECT_GE(progress.size(), 4u);
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);

  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Boot") << "an additive load leaves the active scene";
  engine::Scene* shop = SceneManager::GetSceneByBuildIndex(1);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(SceneManager::GetSceneByName("Shop"), shop);
  EXPECT_EQ(SceneManager::GetSceneAt(1), shop);
  EXPECT_TRUE(SceneManager::SetActiveScene(shop));
  EXPECT_EQ(SceneManager::GetActiveScene(), shop);
  // The parent comes before its child, and each object gets Awake and OnEnable together before the
  // next object's turn.
  EXPECT_EQ(Probe::Events(),
            (std::vector<std::string>{"Awake Floor", "OnEnable Floor", "Awake Counter", "OnEnable Counter"}));
}

TEST_F(SceneManagerTest, UnloadDestroysTheScenesObjectsAndItCountsAsLoadedUntilDone) {
  engine::Scene* shop = SceneManager::LoadScene(1, engine::LoadSceneMode::Additive);
  ASSERT_NE(shop, nullptr);
  // The reference can be tested after the object is gone and then reads as empty, which the end of
  // this test relies on. The raw `counter` pointer is used just once, before the unload starts.
  engine::Ref<engine::GameObject> floor = engine::GameObject::Find("Floor");
  Probe* counter = engine::GameObject::Find("Counter")->GetComponent<Probe>();
  EXPECT_EQ(counter->destroyCount, 0);
  Probe::Events().clear();

  auto op = SceneManager::UnloadSceneAsync(shop);
  ASSERT_NE(op, nullptr);
  // The first request is still pending, so a second one for the same scene gets no operation of
  // its own.
  EXPECT_EQ(SceneManager::UnloadSceneAsync(shop), nullptr) << "already unloading";
  bool done = false;
  auto connection = op->completed.AddLambda([&](engine::AsyncOperation*) { done = true; });
  // One step isn't enough to finish. In that gap the scene must still be listed and report that it
  // is unloading.
  world.Step();
  EXPECT_FALSE(done);
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), shop) << "still listed while it unloads";
  EXPECT_TRUE(SceneManager::IsUnloading(shop));
  for (int i = 0; i < 5 && !done; ++i) world.Step();
  EXPECT_TRUE(done);
  EXPECT_FALSE(floor);
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), nullptr);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  // Objects go down in the same order as they woke, parent first, and each is disabled before it
  // is destroyed.
  EXPECT_EQ(Probe::Events(), (std::vector<std::string>{"OnDisable Floor", "OnDestroy Floor",
                                                       "OnDisable Counter", "OnDestroy Counter"}));
}

TEST_F(SceneManagerTest, RefusedRequestsGiveNoOperation) {
  // Boot is the one loaded scene here, and unloading it would leave none, so the request is
  // refused.
  EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::GetSceneAt(0)), nullptr) << "the last loaded scene";
  EXPECT_EQ(SceneManager::UnloadSceneAsync(nullptr), nullptr);
  // The build list has two entries, so index 7 names no scene; the refusal also logs an error with
  // the index in it.
  EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
  EXPECT_TRUE(world.logs().Contains(engine::LogLevel::Error, "build index 7"));
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// With no mode given, the load replaces what is there: Boot leaves the list, its "Framework"
// object can't be found any more, and the new scene becomes active.
TEST_F(SceneManagerTest, SingleLoadReplacesTheLoadedScenes) {
  auto op = SceneManager::LoadSceneAsync(1);
  ASSERT_NE(op, nullptr);
  world.Step(6);
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Shop");
  EXPECT_EQ(engine::GameObject::Find("Framework"), nullptr);
}

TEST_F(SceneManagerTest, AFailedLoadCompletesWithItsErrorAndAddsNoScene) {
  // Replaces the file that SetUp wrote. The new text takes effect because setting the build list
  // didn't read the scene; it is read when the load runs.
  scenetest::WriteFile(world.dataDir(), "scenes/Shop.json",
                       R"({"objects": [{"name": "Floor", "components": [{"type": "Missing"}]}]})");
  auto op = SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Additive);
  // The completion callback also runs on failure, so code waiting for it must look at scene(),
  // which is null then, and find the reason in error().
  bool called = false;
  auto connection = op->completed.AddLambda([&](engine::AsyncOperation*) { called = true; });
  world.Step(6);
  EXPECT_TRUE(called);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->scene(), nullptr);
  EXPECT_NE(op->error().find("scenes/Shop.json: Floor [Missing]: unknown component type"), std::string::npos)
      << op->error();
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, UnusedAssetsAreReleasedUsedOnesStay) {
  scenetest::WriteFile(world.dataDir(), "assets/Kept.json",
                       R"({"type": "ProbeSound", "fields": {"fallback": {"asset": "Chained"}}})");
  scenetest::WriteFile(world.dataDir(), "assets/Chained.json", R"({"type": "ProbeSound"})");
  scenetest::WriteFile(world.dataDir(), "assets/Dropped.json", R"({"type": "ProbeSound"})");
  // The row's probe refers to its own root. Such a reference from inside the template must not
  // count as a use, or the template would keep itself loaded.
  scenetest::WriteFile(world.dataDir(), "templates/Row.json", R"({"root": {"id": 1, "name": "Row",
      "components": [{"type": "Probe", "fields": {"_target": {"ref": 1}}}]}})");
  engine::Ref<scenetest::ProbeSound> kept = engine::Resources::Load<scenetest::ProbeSound>("Kept");
  ASSERT_TRUE(kept);
  engine::Ref<scenetest::ProbeSound> chained = kept->fallback;
  engine::Ref<engine::Asset> dropped = engine::Resources::Load("Dropped");
  ASSERT_TRUE(dropped);
  // The references to "Dropped" and, below, to "Chained" are given up before the unload. "Chained"
  // then has just the `fallback` field of "Kept" holding on to it, which shows that use is
  // followed from asset to asset.
  dropped = nullptr;
  ASSERT_NE(engine::Resources::LoadTemplate("templates/Row.json"), nullptr);
  chained = nullptr;

  EXPECT_EQ(engine::Resources::UnloadUnusedAssets(), 2) << "the dropped asset and the unreferenced template";
  EXPECT_TRUE(kept);
  EXPECT_TRUE(kept->fallback) << "an asset referred to by a kept asset stays";
  // The asset exists but isn't a Probe, so asking for it under that type gives null and logs an
  // error instead of returning a wrongly typed pointer.
  EXPECT_EQ(engine::Resources::Load<Probe>("Kept"), nullptr);
  EXPECT_TRUE(world.logs().Contains(engine::LogLevel::Error, "'Kept' is not a"));
}

}  // namespace
