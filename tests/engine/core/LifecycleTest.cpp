/*
 * Pins down the normal order of behaviour steps and the rules of frame time. Recorders append each
 * step to the log that the global journal points to, and the tests advance a world with Step and
 * compare the log exactly or look up entries. Further tests cover timed destroys, activation,
 * exceptions, fixed steps and frame hooks, where scaled time or the phase decides what runs when.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Recorder writes through this without a null check, so it must be set before a Recorder is added.
std::vector<std::string>* journal = nullptr;

// The tag comes in through the constructor because Awake can run inside AddComponent and already
// needs it.
class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
  std::string tag;
  void Awake() override { journal->push_back(tag + ".Awake"); }
  void OnEnable() override { journal->push_back(tag + ".OnEnable"); }
  void Start() override { journal->push_back(tag + ".Start"); }
  void Update() override { journal->push_back(tag + ".Update"); }
  void LateUpdate() override { journal->push_back(tag + ".LateUpdate"); }
  void OnDisable() override { journal->push_back(tag + ".OnDisable"); }
  void OnDestroy() override { journal->push_back(tag + ".OnDestroy"); }
};

// log is declared before world and so destroyed after it, which lets steps sent at world teardown
// reach a vector that still exists.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &log; }
  std::vector<std::string> log;
  engine::testing::World world;
};

// AddComponent wakes and enables at once, but Start waits for the first frame. Destroy only marks
// the object, so it gets one more full frame before OnDisable and OnDestroy.
TEST_F(LifecycleTest, AwakeEnableStartBeforeFirstUpdateThenDestroyAtEndOfFrame) {
  GameObject* go = world.Create("a");
  go->AddComponent<Recorder>();
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));

  log.clear();
  Ref<GameObject> ref(go);
  Object::Destroy(go);
  EXPECT_TRUE(ref);  // still alive until the end of the frame
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
  EXPECT_FALSE(ref);
}

struct TimedDestroyCase {
  const char* name;
  float seconds;
  float timeScale;
  // 0.5 s is 30 frames of 1/60 s and the 30th ends the object, so it outlives 29. At half speed a
  // frame counts for 1/120 s, which gives 60 and 59.
  int framesAlive;  // full frames at 1/60 s it outlives
};

class TimedDestroyTest : public ::testing::TestWithParam<TimedDestroyCase> {};

TEST_P(TimedDestroyTest, GoesAtTheEndOfTheFrameItsGameTimeRunsOut) {
  const TimedDestroyCase& c = GetParam();
  std::vector<std::string> log;
  journal = &log;
  engine::testing::World world;
  Time::timeScale = c.timeScale;
  GameObject* go = world.Create("a");
  go->AddComponent<Recorder>();
  Ref<GameObject> ref(go);
  Object::Destroy(go, c.seconds);
  world.Step(c.framesAlive);
  EXPECT_TRUE(ref);
  log.clear();
  world.Step();
  EXPECT_FALSE(ref);
  // Its last frame still ran whole: the destroy comes after LateUpdate.
  if (c.framesAlive > 0) {
    // The last frame logs Update, LateUpdate, OnDisable, OnDestroy, so LateUpdate is at index 1.
    // The row without delay is skipped because its frame is also the first, where Start would
    // shift the index.
    EXPECT_EQ(log.at(1), "r.LateUpdate");
  }
  journal = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, TimedDestroyTest,
                         ::testing::Values(TimedDestroyCase{"HalfASecond", 0.5f, 1.0f, 29},
                                           TimedDestroyCase{"HalfSpeedDoublesTheWait", 0.5f, 0.5f, 59},
                                           TimedDestroyCase{"NoDelayIsAPlainDestroy", 0.0f, 1.0f, 0}),
                         [](const ::testing::TestParamInfo<TimedDestroyCase>& p) {
                           return std::string(p.param.name);
                         });

TEST_F(LifecycleTest, TimedDestroyWaitsWhilePausedAndForgetsWhatWentEarlier) {
  GameObject* paused = world.Create("paused");
  GameObject* early = world.Create("early");
  Ref<GameObject> pausedRef(paused);
  Object::Destroy(paused, 0.1f);
  Object::Destroy(early, 0.1f);
  // early now has a timed and a plain destroy; the plain one takes it first, and the timed one
  // must then come to nothing.
  Object::Destroy(early);
  world.Step();
  Time::timeScale = 0.0f;
  world.Step(30);
  EXPECT_TRUE(pausedRef);
  Time::timeScale = 1.0f;
  // Together with the frame before the pause this makes 7 frames, about 0.117 s of game time, just
  // past the 0.1 s delay. The 30 paused frames add nothing.
  world.Step(6);
  EXPECT_FALSE(pausedRef);
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndDeactivationCascades) {
  GameObject* parent = world.Create("p");
  GameObject* child = GameObject::Create("c", parent->transform());
  parent->SetActive(false);
  child->AddComponent<Recorder>("c");
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  world.Step();
  EXPECT_TRUE(log.empty());

  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  log.clear();
  parent->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
  // The cascade changes the child's state in the hierarchy but leaves its own flag on, which is
  // why reactivating the parent brings it back.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwokenButNotStartedOrUpdated) {
  GameObject* go = world.Create();
  // Holds Awake back until EndAwakeBatch, so the behaviour can be disabled first. Without the
  // batch, AddComponent would have logged OnEnable already.
  world.engine().BeginAwakeBatch();
  auto* r = go->AddComponent<Recorder>();
  r->SetEnabled(false);
  world.engine().EndAwakeBatch();
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake"}));
  r->SetEnabled(true);
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Behaviour {
    bool done = false;
    void Update() override {
      if (done) return;
      // Limits the test to one new behaviour; otherwise the second frame would add another and its
      // entries would mix in.
      done = true;
      gameObject()->AddComponent<Recorder>("n");
    }
  };
  world.Create()->AddComponent<Spawner>();
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"n.Awake", "n.OnEnable"}));
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"n.Awake", "n.OnEnable", "n.Start", "n.Update", "n.LateUpdate"}));
}

// The recorder sits on an object made after the thrower's, so its Update shows that the exception
// didn't end the frame's loop.
TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndOthersStillRun) {
  struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  world.Create()->AddComponent<Thrower>();
  world.Create()->AddComponent<Recorder>();
  world.Step();
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "boom"), 1);
  EXPECT_NE(std::find(log.begin(), log.end(), "r.Update"), log.end());
}

TEST(FixedStepTest, StepsPerFrameFollowAccumulatedScaledTime) {
  engine::testing::World world;
  struct Counter : Behaviour {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  auto* c = world.Create()->AddComponent<Counter>();
  world.SetFrameTime(0.045f);
  world.Step();
  EXPECT_EQ(c->fixed, 2);  // 0.045 s at 0.02 s per step; 0.005 s carried over
  world.Step();
  EXPECT_EQ(c->fixed, 4);  // 0.05 s accumulated
  // A scale of 0 adds nothing to the accumulated time, so the 0.01 s left over never grows into a
  // step.
  Time::timeScale = 0.0f;
  world.Step(5);
  EXPECT_EQ(c->fixed, 4);
}

// The cap applies to deltaTime alone; unscaledDeltaTime still reports the full 2 s.
TEST(FixedStepTest, MaximumDeltaTimeCapsALongFrame) {
  engine::testing::World world;
  world.SetFrameTime(2.0f);
  world.Step();
  EXPECT_NEAR(Time::deltaTime, Time::maximumDeltaTime, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime, 2.0f, 1e-6);
}

}  // namespace

namespace {

TEST(EngineHookTest, HooksAddedWhileAPhaseRunsWaitForTheNextFrameAndRunInOrder) {
  engine::testing::World world;
  std::vector<std::string> order;
  auto& e = world.engine();
  bool added = false;
  e.AddHook(FramePhase::Tweens, [&] {
    order.push_back("b");
    // exchange returns the old value, so the second hook is added on the first call and not again.
    if (!std::exchange(added, true))
      e.AddHook(
          FramePhase::Tweens, [&] { order.push_back("a"); }, -1);
  });
  e.AddHook(FramePhase::AfterRoutines, [&] { order.push_back("routines"); });
  world.Step();
  // The phase decides the order, not the time of adding: AfterRoutines comes before Tweens
  // although its hook was added later.
  EXPECT_EQ(order, (std::vector<std::string>{"routines", "b"}));
  world.Step();
  // In the second frame "a" runs ahead of "b" within the phase because it was added with order -1.
  EXPECT_EQ(order, (std::vector<std::string>{"routines", "b", "routines", "a", "b"}));
}

}  // namespace
