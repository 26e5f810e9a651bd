// The pieces every SDK stand-in shares: delayed delivery, the call log, the random streams
// and the settings.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "platform/SdkCallLog.h"
#include "platform/SdkDelivery.h"
#include "platform/SdkRandom.h"
#include "platform/SdkSettings.h"

namespace {

using platform::SdkCallLog;
using platform::SdkDelivery;
using platform::SdkRandom;
using platform::SdkSettings;

// A file that does not exist gives an empty list, which the call log test relies on before the
// first write.
std::vector<std::string> FileLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(SdkDelivery, CallbacksArriveOnALaterFrameInDueOrderAndOnlyForLiveOwners) {
  engine::testing::World world;
  std::vector<std::string> got;
  SdkDelivery::Owner owner;
  auto gone = std::make_unique<SdkDelivery::Owner>();
  // Posted first but due last: delivery goes by due time, and callbacks due together keep the
  // order in which they were posted.
  owner.Post([&] { got.push_back("late"); }, 0.5);
  owner.Post([&] { got.push_back("first"); });
  owner.Post([&] { got.push_back("second"); });
  gone->Post([&] { got.push_back("from a gone owner"); });
  // Destroying the owner withdraws its callback, so the pending count is 3 although four were
  // posted. This keeps a callback from running against an object that is gone.
  gone.reset();
  EXPECT_TRUE(got.empty()) << "never inside the call that posted it";
  EXPECT_EQ(SdkDelivery::pendingCount(), 3u);

  world.Step();
  EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
  // Due in exactly half a second of real time: it must not slip a frame for rounding.
  world.Step(29);
  EXPECT_EQ(got.size(), 3u);
  EXPECT_EQ(got.back(), "late");
  EXPECT_EQ(SdkDelivery::pendingCount(), 0u);
}

TEST(SdkDelivery, ACallbackPostedWhileDeliveringWaitsForTheNextFrameAndAThrowDoesNotStopTheOthers) {
  engine::testing::World world;
  SdkDelivery::Owner owner;
  int frameOfNested = -1, after = 0;
  owner.Post([&] {
    // Posted from inside a delivery, so it must wait a frame: after the first Step the variable is
    // still -1.
    owner.Post([&] { frameOfNested = engine::Time::frameCount; });
    // The exception is caught and logged as an error, and the callback posted after this one still
    // runs.
    throw std::runtime_error("handler failed");
  });
  owner.Post([&] { ++after; });
  world.Step();
  EXPECT_EQ(after, 1);
  EXPECT_EQ(world.logs().Count(engine::LogLevel::Error, "handler failed"), 1);
  EXPECT_EQ(frameOfNested, -1);
  world.Step();
  EXPECT_EQ(frameOfNested, engine::Time::frameCount);
}

TEST(SdkDelivery, PausedGameTimeDoesNotHoldCallbacksBack) {
  engine::testing::World world;
  SdkDelivery::Owner owner;
  bool arrived = false;
  // With game time stopped, the one-second delay can only run out on real time.
  engine::Time::timeScale = 0.0f;
  owner.Post([&] { arrived = true; }, 1.0);
  world.RunFor(1.05f);
  // The time scale is static, so it is put back once the run is over.
  engine::Time::timeScale = 1.0f;
  EXPECT_TRUE(arrived);
}

TEST(SdkCallLog, EachFramesLinesAreAppendedToTheServicesFileWithFrameCallAndFields) {
  engine::testing::World world;
  SdkCallLog::SetDirectory(world.dataDir() / "sdk");
  auto& log = SdkCallLog::For("ads");
  // Moves to frame 1 before writing, so the logged number can't be mistaken for a default of 0.
  world.Step();
  log.Write("load", {{"format", "interstitial"}, {"adUnit", "inter-1"}});
  // A name from outside may carry broken UTF-8: it is written, not thrown on.
  log.Write("show", {{"placement", std::string("Zone \xff\xfe")}});
  SdkCallLog::For("store").Write("init");
  const auto file = world.dataDir() / "sdk/ads.jsonl";
  EXPECT_TRUE(FileLines(file).empty()) << "written at the end of the frame";
  world.Step();
  auto lines = FileLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], R"({"frame":1,"call":"load","format":"interstitial","adUnit":"inter-1"})");
  auto show = engine::Json::parse(lines[1]);
  EXPECT_EQ(show["call"], "show");
  // Each of the two invalid bytes becomes one U+FFFD replacement character, which is EF BF BD in
  // UTF-8.
  EXPECT_EQ(show["placement"], "Zone \xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(FileLines(world.dataDir() / "sdk/store.jsonl").size(), 1u);

  log.Write("hide");
  world.Step();
  EXPECT_EQ(FileLines(file).size(), 3u) << "appended, not rewritten";
  ASSERT_EQ(log.Entries().size(), 3u);
  // Entries keep the frame in which Write was called, here 2, and not the later one that the
  // following Step moves to.
  EXPECT_EQ(log.Entries()[2]["frame"], 2);
}

TEST(SdkCallLog, WithoutADirectoryTheLinesStayInMemoryAndAnUnwritableFolderIsOneWarning) {
  engine::testing::World world;
  SdkCallLog::For("ads").Write("load");
  world.Step();
  EXPECT_EQ(SdkCallLog::For("ads").lines().size(), 1u);
  EXPECT_TRUE(SdkCallLog::For("ads").file().empty());

  // A regular file with the folder's name prevents the folder from being made.
  std::ofstream(world.dataDir() / "blocker") << "a file where the folder should be";
  SdkCallLog::SetDirectory(world.dataDir() / "blocker");
  for (int i = 0; i < 3; ++i) {
    SdkCallLog::For("ads").Write("load");
    world.Step();
  }
  EXPECT_TRUE(world.logs().Contains(engine::LogLevel::Warning, "SDK call log: can't write"));
  // Three frames fail to write but leave one log entry between them. No line is lost from memory:
  // one from before and three from the loop make four.
  EXPECT_EQ(world.logs().entries().size(), 1u);
  EXPECT_EQ(SdkCallLog::For("ads").lines().size(), 4u);
}

TEST(SdkRandom, EachServiceHasItsOwnSeededStreamApartFromTheGames) {
  engine::testing::World world;
  auto draw = [](std::string_view service) {
    std::vector<int> v;
    for (int i = 0; i < 8; ++i) v.push_back(SdkRandom::For(service).Range(0, 1000));
    return v;
  };
  engine::Random::InitState(7);
  SdkRandom::InitState(7);
  // The game's first draw after seeding with 7, kept to compare with the same draw after SDK
  // activity.
  const int gameFirst = engine::Random::Range(0, 1000000);
  const auto ads = draw("ads");
  SdkRandom::InitState(7);
  draw("store");  // another service drawing first changes nothing for the ads
  EXPECT_EQ(draw("ads"), ads);
  SdkRandom::InitState(8);
  EXPECT_NE(draw("ads"), ads);

  engine::Random::InitState(7);
  SdkRandom::InitState(7);
  // Draws from the SDK stream between seeding and the game's draw; a shared generator would now
  // give a different number.
  draw("ads");
  EXPECT_EQ(engine::Random::Range(0, 1000000), gameFirst) << "SDK draws leave the game's stream alone";
  float f = SdkRandom::For("ads").Range(0.5f, 1.5f);
  EXPECT_GE(f, 0.5f);
  EXPECT_LE(f, 1.5f);
}

TEST(SdkSettings, TheAssetLoadsAndAnOverrideFileReplacesOnlyTheFieldsItNames) {
  engine::testing::World world;
  std::string error;
  // An empty path means no override, so the values come from the asset alone.
  ASSERT_TRUE(SdkSettings::LoadForRun({}, error)) << error;
  EXPECT_FLOAT_EQ(SdkSettings::Current().ads.loadDelay, 2.0f);

  const auto file = world.dataDir() / "sdk.json";
  std::ofstream(file)
      << R"({"ads": {"loadDelay": 0.25, "rewardedFill": [{"result": "Fail", "errorCode": -1009}, {"result": "Fill"}]}})";
  ASSERT_TRUE(SdkSettings::LoadForRun(file, error)) << error;
  const auto& ads = SdkSettings::Current().ads;
  EXPECT_FLOAT_EQ(ads.loadDelay, 0.25f);
  ASSERT_EQ(ads.rewardedFill.size(), 2u);
  EXPECT_EQ(ads.rewardedFill[0].result, platform::AdFillResult::Fail);
  EXPECT_EQ(ads.rewardedFill[0].errorCode, -1009);
  EXPECT_FLOAT_EQ(ads.adLength, 5.0f) << "fields the file leaves out keep the asset's value";
}

TEST(SdkSettings, ABadOverrideFileIsAClearErrorAndChangesNothing) {
  engine::testing::World world;
  // A value set by hand, so that a rejected file which still reset or partly applied the settings
  // would be noticed.
  SdkSettings::Current().ads.loadDelay = 9.0f;
  const auto file = world.dataDir() / "sdk.json";
  struct Case {
    const char* text;
    const char* expected;
  };
  // Covers a wrong type, an unknown field, an unknown section, a top level that is no object, and
  // text that ends too early. The message must name the culprit as well as the file.
  for (const Case& c :
       {Case{R"({"ads": {"loadDelay": "soon"}})", "ads.loadDelay: expected a number"},
        Case{R"({"ads": {"loadDelai": 1}})", "loadDelai"}, Case{R"({"payments": {}})", "payments"},
        Case{R"([1, 2])", "expected an object"}, Case{R"({"ads": )", "sdk.json"}}) {
    std::ofstream(file) << c.text;
    std::string error;
    EXPECT_FALSE(SdkSettings::LoadForRun(file, error)) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_NE(error.find("sdk.json"), std::string::npos) << error;
    EXPECT_FLOAT_EQ(SdkSettings::Current().ads.loadDelay, 9.0f);
  }
  std::string error;
  // An override that was asked for but does not exist is an error too, and is not treated like the
  // empty path.
  EXPECT_FALSE(SdkSettings::LoadForRun(world.dataDir() / "missing.json", error));
  EXPECT_NE(error.find("missing.json"), std::string::npos);
}

}  // namespace
