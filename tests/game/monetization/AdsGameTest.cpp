// Ads on the real scenes: the boot scene's ads manager loads them, the shop's facade shows
// them, and the run's call log on disk tells what happened.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/AdsManager.h"
#include "platform/SdkCallLog.h"
#include "platform/SdkSettings.h"
#include "platform/SimulatedAdMediation.h"

namespace {

// Plays the boot scene until the shop is up, shows one rewarded ad through the shop's own facade,
// and checks the result twice: in memory through the reward and the facade, then in the call log
// on disk. Settings and the log directory are set before the scene loads, because the ads manager
// starts with it.
TEST(AdsGameTest, TheShopsFacadeShowsARewardedAdAndTheCallLogOnDiskHasTheRun) {
  engine::testing::World world;
  // Each World has its own data directory here, so the file read at the end holds this run's
  // calls.
  platform::SdkCallLog::SetDirectory(world.dataDir() / "sdk");
  std::string error;
  ASSERT_TRUE(platform::SdkSettings::LoadForRun({}, error)) << error;
  ASSERT_NE(engine::SceneManager::LoadScene(0), nullptr);
  // Has to cover the way from the boot scene to the shop as well as the SDK's start and the
  // loading of the ads.
  world.RunFor(4.5f);
  auto* facade = Refactoring::ads::AdManager::Instance.get();
  ASSERT_TRUE(facade) << "the shop's root order initialised the facade";
  EXPECT_FALSE(world.logs().Contains(engine::LogLevel::Warning, "\"_adManager\" is empty"));
  ASSERT_TRUE(Adwright::AdsManager::IsAnyAdReady());
  EXPECT_EQ(world.logs().Count(engine::LogLevel::Info, "[Kelvora] AppMetrica is INITIALIZED!"), 1)
      << "the ad SDK's start-up initialises the publisher analytics";

  int rewards = 0;
  facade->ShowRewarded(-1, "PlayerSpeed", [&] { ++rewards; });
  // A cast to a reference throws if another mediation is current, so the test can't go on with the
  // wrong one.
  auto& mediation = dynamic_cast<platform::SimulatedAdMediation&>(platform::AdMediation::Current());
  EXPECT_TRUE(mediation.isShowingAd());
  world.RunFor(platform::SdkSettings::Current().ads.adLength + 0.1f);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(facade->adShowing);
  for (const auto& e : world.logs().entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;

  // Read while the world is still alive, so the entries have to reach the disk without a shutdown.
  std::ifstream in(world.dataDir() / "sdk/ads.jsonl");
  int loads = 0, shows = 0, hides = 0;
  for (std::string line; std::getline(in, line);) {
    auto j = engine::Json::parse(line);
    ASSERT_TRUE(j.contains("frame") && j.contains("call")) << line;
    // The comparison adds 0 or 1.
    loads += j["call"] == "load";
    if (j["call"] == "show") {
      ++shows;
      EXPECT_EQ(j["format"], "rewarded");
      EXPECT_EQ(j["placement"], "PlayerSpeed");
      EXPECT_EQ(j["result"], "shown");
    }
    hides += j["call"] == "hide" && j["result"] == "watched";
  }
  // A lower bound, because a shown ad is loaded again after it closes, which adds to the first
  // three.
  EXPECT_GE(loads, 3) << "interstitial, rewarded and banner";
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(hides, 1);
}

}  // namespace
