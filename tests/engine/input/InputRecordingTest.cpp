/*
 * Checks that a recorded run of pointer events survives saving and loading, that malformed files
 * are refused with a useful message, and that playback feeds a frame to the engine in the right
 * order. Files are written to the test world's data directory. Events belong to the frame added
 * after them, a rule both the round trip and the playback test rely on.
 */
#include "engine/input/InputRecording.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Time.h"
#include "engine/testing/World.h"

namespace {

using engine::InputRecording;
using engine::PointerAction;

TEST(InputRecordingTest, SavedRunsLoadBackExactly) {
  engine::testing::World world;
  InputRecording rec;
  rec.screenWidth = 540;
  rec.screenHeight = 960;
  // The largest value of 64 unsigned bits; passing through a signed or floating-point type on the
  // way would change it.
  rec.seed = 18446744073709551615ull;
  rec.AddFrame(1.0f / 60.0f, 0.0171234f);
  // This event and the next wait for the AddFrame that follows them, so they land in frames[1] and
  // leave frames[0] empty.
  rec.AddEvent({PointerAction::Down, {10.1f, 20.7f}});
  // A third has no finite decimal or binary form, so the file must hold enough digits to give back
  // the very same float.
  rec.AddEvent({PointerAction::Move, {1.0f / 3.0f, 959.99f}});
  rec.AddFrame(0.1f, 0.1f);
  rec.AddEvent({PointerAction::Up, {0.0f, 0.0f}});
  rec.AddFrame(0.0333333f, 0.0333333f);
  std::string error;
  auto file = world.dataDir() / "run.input";
  ASSERT_TRUE(rec.Save(file, error)) << error;
  auto back = InputRecording::Load(file, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->screenWidth, 540);
  EXPECT_EQ(back->screenHeight, 960);
  EXPECT_EQ(back->seed, rec.seed);
  // Has to stop the test on a mismatch, because the loop below indexes three frames.
  ASSERT_EQ(back->frames.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back->frames[i].frameTime, rec.frames[i].frameTime);
    EXPECT_EQ(back->frames[i].realTime, rec.frames[i].realTime);
    EXPECT_EQ(back->frames[i].events, rec.frames[i].events);
  }
  EXPECT_TRUE(back->frames[0].events.empty());
  EXPECT_EQ(back->frames[1].events.size(), 2u);
}

TEST(InputRecordingTest, BadFilesSayWhereAndWhy) {
  engine::testing::World world;
  const std::string head = "toyshop-input 1\nscreen 540 960\nseed 3\n";
  // Each message is only a part of the expected error. The seed 18446744073709551616 is one more
  // than 64 bits hold and must be refused, not wrapped round to 0.
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "empty file"},
      {"hello\n", ":1: not an input recording"},
      {"toyshop-input 2\n", "unknown recording version 2"},
      {head + "down 1 2\n", ":4: pointer event before the first frame"},
      {head + "frame 2 0.1 0.1\n", ":4: frame 2 where frame 1 was expected"},
      {head + "frame 1 0.1\n", ":4: 'frame' takes"},
      {head + "frame 1 0.1 0.1\nmove 1\n", ":5: 'move' takes a screen point"},
      {head + "frame 1 0.1 0.1\ntap 1 2\n", ":5: unknown line 'tap 1 2'"},
      {"toyshop-input 1\nseed 3\nframe 1 0.1 0.1\n", "lacks its 'screen'"},
      {"toyshop-input 1\nscreen 0 960\n", ":2: 'screen' takes"},
      {"toyshop-input 1\nscreen 540 960\nseed -1\n", ":3: 'seed' takes a whole number of 0 or more"},
      {"toyshop-input 1\nscreen 540 960\nseed 18446744073709551616\n", ":3: 'seed' takes"},
      {"toyshop-input 1\nscreen 540 960\nseed 3x\n", ":3: 'seed' takes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto file = world.dataDir() / "bad.input";
    // The temporary stream replaces the last case's file and closes at the end of this statement,
    // so the text is on disk before Load reads it.
    std::ofstream(file) << c.text;
    // Fresh for each case, so a message left from the one before can't satisfy the checks.
    std::string error;
    EXPECT_FALSE(InputRecording::Load(file, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_NE(error.find("bad.input"), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(InputRecording::Load(world.dataDir() / "missing.input", error));
  EXPECT_NE(error.find("can't read"), std::string::npos);
}

TEST(InputRecordingTest, PlayFrameDeliversBeforeSteppingWithTheRecordedTimes) {
  engine::testing::World world;
  InputRecording rec;
  rec.AddEvent({PointerAction::Down, {5, 6}});
  // The two times differ so that swapping them would show: 0.05 must become the frame's delta and
  // 0.25 the real time since startup.
  rec.AddFrame(0.05f, 0.25f);
  std::vector<int> seenAtFrame;
  rec.PlayFrame(world.engine(), 0,
                [&](const engine::PointerEvent&) { seenAtFrame.push_back(engine::Time::frameCount); });
  // The frame count is still 0 when the event arrives, which shows that delivery comes before the
  // step.
  EXPECT_EQ(seenAtFrame, std::vector<int>{0});
  EXPECT_FLOAT_EQ(engine::Time::deltaTime, 0.05f);
  EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup, 0.25f);
}

}  // namespace
