/*
 * Checks how the game's arguments are read at two levels: first by calling Parse and
 * CheckOutputFiles inside the test program, then by running the built executable and looking at
 * its exit code and output. A refusal is checked by its wording as well as its result, since the
 * message is what the player gets. Each case looks for a fragment, so the text around it may
 * change.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/testing/World.h"
#include "tests/app/ToyshopProcess.h"

namespace {

namespace fs = std::filesystem;

// The last case puts a bad argument after --help: asking for help does not end the parsing, so the
// unknown argument still turns the whole line down.
TEST(CommandLineTest, BadArgumentsAreRefusedWithTheReason) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--data-dir", ""}, "--data-dir takes a directory, not an empty name"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--seed", "-1"}, "--seed takes a whole number"},
      {{"--frames", "0"}, "--frames takes a number of frames above zero"},
      {{"--help", "--bogus"}, "unknown argument '--bogus'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(c.args, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  std::string error;
  for (const char* flag : {"--help", "-h"}) {
    auto cl = CommandLine::Parse({flag}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->help);
  }
  EXPECT_NE(std::string(CommandLine::Usage()).find("[--help]"), std::string::npos);
}

TEST(CommandLineTest, OutputFilesAreTriedAtTheStartAndLeftAsTheyWere) {
  engine::testing::World world;
  const fs::path dir = world.dataDir();
  std::ofstream(dir / "old.png") << "old picture";
  // Only the field under test is filled in, so the one path given here is what decides the case.
  auto shot = [](const fs::path& p) {
    CommandLine cl;
    cl.screenshotFile = p.string();
    return cl;
  };
  auto record = [](const fs::path& p) {
    CommandLine cl;
    cl.recordFile = p.string();
    return cl;
  };
  const struct {
    const char* what;
    CommandLine cl;
    const char* message;  // empty: accepted
  } cases[] = {
      {"a new screenshot", shot(dir / "shot.png"), ""},
      {"an old screenshot", shot(dir / "old.png"), ""},
      {"a screenshot in a missing folder", shot(dir / "no" / "shot.png"), "can't write the screenshot '"},
      {"a screenshot over a folder", shot(dir), "Is a directory"},
      {"a recording in a missing folder", record(dir / "no" / "run.input"),
       "can't write the input recording '"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const bool ok = c.cl.CheckOutputFiles(error);
    // An accepted case has no message: the first check then wants success, and the second holds by
    // itself because find puts an empty string at position 0.
    EXPECT_EQ(ok, *c.message == '\0') << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    if (!ok) {
      EXPECT_TRUE(error.find("No such file or directory") != std::string::npos ||
                  error.find("Is a directory") != std::string::npos)
          << "the OS's reason: " << error;
    }
  }
  EXPECT_FALSE(fs::exists(dir / "shot.png")) << "the file made for the try is gone again";
  // Trying the file must not truncate it: the 11 characters written above have to be read back
  // unchanged.
  std::ifstream old(dir / "old.png");
  std::string kept((std::istreambuf_iterator<char>(old)), {});
  EXPECT_EQ(kept, "old picture");
}

using toyshoptest::ProcessResult;
using toyshoptest::RunToyshop;

// What a player's shell sees: the exit code and the one line that says why.
TEST(ToyshopExecutableTest, ExitCodesAndMessages) {
  engine::testing::World world;
  const fs::path dir = world.dataDir();
  // The bad seed stands on the recording's third line, which is where the ":3:" in the expected
  // message comes from.
  std::ofstream(dir / "negative.input") << "toyshop-input 1\nscreen 540 960\nseed -5\nframe 1 0.1 0.1\n";
  const std::string saves = (dir / "saves").string();
  // Arguments that can't be used end with 2, a replay whose contents can't be read ends with 1;
  // the table keeps the two apart.
  const struct {
    std::vector<std::string> args;
    int exitCode;
    const char* output;
  } cases[] = {
      {{"--help"}, 0, "usage: toyshop [--help]"},
      {{"--headless", "--data-dir", ""}, 2, "--data-dir takes a directory, not an empty name"},
      {{"--headless", "--data-dir", saves, "--replay", (dir / "negative.input").string()},
       1,
       "negative.input:3: 'seed' takes a whole number of 0 or more"},
      {{"--data-dir", saves, "--frames", "1", "--screenshot", (dir / "missing" / "shot.png").string()},
       2,
       "shot.png': No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front() + " ... " + c.args.back());
    ProcessResult run = RunToyshop(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
  }
}

}  // namespace
