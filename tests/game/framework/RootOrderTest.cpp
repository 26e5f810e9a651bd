/*
 * Checks the start-up sequence that RootOrder runs when its object is activated: a compose pass
 * over the listed roots, then a load pass, then a late-load pass, with services started around
 * them. Small fake roots append their name and step to a shared log, which the tests compare with
 * the expected order. The fixture keeps the RootOrder object inactive until Run, so that fields
 * and roots can be filled in first. Other tests leave a field empty or make a root throw, and
 * check how far the sequence got.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "game/framework/ILateLoadable.h"
#include "game/framework/ILoadable.h"
#include "game/framework/RootOrder.h"
#include "game/monetization/publisher/MobileInAppPurchaser.h"

using engine::LogLevel;

namespace {

// Shared by the fake roots of a test; it is global, so the fixture clears it before each test.
std::vector<std::string> g_steps;

class PlainRoot : public CompositeRoot {
 public:
  void ComposeRoot() override { g_steps.push_back(name() + ".compose"); }
  void OnEnable() override { g_steps.push_back(name() + ".enable"); }
};
class LoadRoot : public PlainRoot, public ILoadable {
 public:
  void LoadState() override { g_steps.push_back(name() + ".load"); }
};
class LateRoot : public PlainRoot, public ILateLoadable {
 public:
  void LateLoadState() override { g_steps.push_back(name() + ".late"); }
};
// Holds what a root saw during its own compose step, a moment the test can't observe from outside
// once Run has returned.
const Refactoring::ads::AdManager* g_facadeAtCompose = nullptr;
class FacadeProbeRoot : public CompositeRoot {
 public:
  void ComposeRoot() override { g_facadeAtCompose = Refactoring::ads::AdManager::Instance.get(); }
};
class ThrowingRoot : public CompositeRoot {
 public:
  void ComposeRoot() override { throw std::runtime_error("compose failed"); }
};

class RootOrderTest : public ::testing::Test {
 protected:
  RootOrderTest() {
    g_steps.clear();
    // Starts from a value other than 60, so a later 60 must come from the start-up.
    engine::Time::targetFrameRate = -1;
    holder = world.Create("RootOrder");
    // Has to happen before the component is added; on an active object the sequence could start
    // with its fields still empty.
    holder->SetActive(false);
    order = holder->AddComponent<RootOrder>();
    order->_sounds.Reset(world.Create("Sounds")->AddComponent<Refactoring::feeling::Sounds>());
    order->_analytics.Reset(world.Create("Analytics")->AddComponent<Refactoring::analytics::Analytics>());
    order->_inAppManager.Reset(world.Create("InApps")->AddComponent<Refactoring::InApp::InAppManager>());
  }
  // Puts a root on its own object and appends it to the list, so the order of calls is the list
  // order. With enabled set to false the root starts disabled, which lets a test see whether the
  // sequence enables it.
  template <class R>
  R* Root(const std::string& name, bool enabled = true) {
    auto* r = world.Create(name)->AddComponent<R>();
    r->SetEnabled(enabled);
    order->_compositeRoots.emplace_back(r);
    return r;
  }
  void Run() {
    // Drops whatever the roots logged while they were being added, so the log holds just what the
    // start-up causes.
    g_steps.clear();
    holder->SetActive(true);
  }
  engine::testing::World world;
  engine::GameObject* holder = nullptr;
  RootOrder* order = nullptr;
};

TEST_F(RootOrderTest, ThreePassesInListOrder) {
  Root<LateRoot>("ui");
  Root<PlainRoot>("player", false);
  Root<LoadRoot>("zones");
  Root<LoadRoot>("tutorial");
  Run();
  // The player root began disabled, so its enable entry appears right after its compose and before
  // the next root's. The ui root is first in the list, yet its late load comes last because that
  // pass follows both loads.
  EXPECT_EQ(g_steps,
            (std::vector<std::string>{"ui.compose", "player.compose", "player.enable", "zones.compose",
                                      "tutorial.compose", "zones.load", "tutorial.load", "ui.late"}));
  EXPECT_EQ(engine::Time::targetFrameRate, 60);
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "RootOrder: composed 4 root(s), loaded 2, late-loaded 1"), 1);
}

TEST_F(RootOrderTest, EmptyListStillSetsTheRateAndStartsTheServices) {
  auto* sounds = order->_sounds.get();
  Run();
  EXPECT_TRUE(g_steps.empty());
  EXPECT_EQ(engine::Time::targetFrameRate, 60);
  EXPECT_EQ(Refactoring::feeling::Sounds::Instance.get(), sounds);
  EXPECT_EQ(Refactoring::analytics::Analytics::Instance.get(), order->_analytics.get());
  EXPECT_TRUE(Kelvora::InApps::MobileInAppPurchaser::Exists());
  // The ad facade, which comes with the ads work, is named as skipped, nothing else.
  EXPECT_EQ(world.logs().Count(LogLevel::Warning,
                               "RootOrder: field \"_adManager\" is empty; its initialisation is skipped"),
            1);
  // Counts warnings by level and not by text, so an unexpected extra one fails the test as well.
  int warnings = 0;
  for (const auto& e : world.logs().entries()) {
    warnings += e.level == LogLevel::Warning;
    // The in-app manager made the purchaser it needs, and said so.
    if (e.message != "MobileInAppPurchaser wasn't created yet!") {
      EXPECT_NE(e.level, LogLevel::Error) << e.message;
    }
  }
  EXPECT_EQ(warnings, 2);  // and the purchaser made on demand has no online services to wait for
}

TEST_F(RootOrderTest, TheAdFacadeIsInitialisedBeforeAnyRootRuns) {
  auto* ads = world.Create("AdManager")->AddComponent<Refactoring::ads::AdManager>();
  order->_adManager.Reset(ads);
  Root<FacadeProbeRoot>("player");
  Run();
  // A null here would mean that the root composed before the facade had been initialised.
  EXPECT_EQ(g_facadeAtCompose, ads);
  EXPECT_EQ(world.logs().Count(LogLevel::Warning,
                               "RootOrder: field \"_adManager\" is empty; its initialisation is skipped"),
            0);
}

// Without its sound table the shop would play silently with nothing said; it is scene data
// that must be fixed, so the start-up stops before any root runs.
TEST_F(RootOrderTest, MissingSoundTableEndsTheSequenceBeforeAnyRoot) {
  order->_sounds.Reset();
  Root<LoadRoot>("zones");
  Run();
  EXPECT_TRUE(g_steps.empty());
  EXPECT_TRUE(world.logs().Contains(LogLevel::Error, "Field \"_sounds\" is empty"));
  EXPECT_FALSE(Kelvora::InApps::MobileInAppPurchaser::Exists());
}

TEST_F(RootOrderTest, FailingComposeEndsTheWholeSequence) {
  Root<LoadRoot>("zones");
  Root<ThrowingRoot>("broken");
  auto* after = Root<LoadRoot>("after", false);
  Run();
  EXPECT_EQ(g_steps, (std::vector<std::string>{"zones.compose"}));
  // The root after the failing one is never reached, so it stays disabled. The log also lacks
  // "zones.load", which shows that the load pass was given up for roots that had already composed.
  EXPECT_FALSE(after->enabled());
  EXPECT_TRUE(world.logs().Contains(LogLevel::Error, "compose failed"));
  // The purchaser is made after the compose pass has got through, so a throwing root leaves it
  // uncreated.
  EXPECT_FALSE(Kelvora::InApps::MobileInAppPurchaser::Exists());
}

TEST_F(RootOrderTest, SoundTableIsReadyBeforeAnyRoot) {
  struct SoundCheckRoot : CompositeRoot {
    void ComposeRoot() override {
      g_steps.push_back(Refactoring::feeling::Sounds::Instance ? "ready" : "none");
    }
  };
  Root<SoundCheckRoot>("player");
  Run();
  EXPECT_EQ(g_steps, (std::vector<std::string>{"ready"}));
}

}  // namespace
