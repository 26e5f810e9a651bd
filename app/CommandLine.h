#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the toyshop executable was asked to do.
struct CommandLine {
  // --help: print the usage and do nothing else.
  bool help = false;
  bool headless = false;
  float seconds = 5.0f;
  bool secondsGiven = false;
  std::uint64_t seed = 0;
  std::string dataDir;
  std::string logFile;
  // Quit after this many frames (0: no limit).
  int frames = 0;
  std::string screenshotFile;
  std::string recordFile;
  std::string replayFile;
  // Overrides the SDK stand-ins' settings for this run.
  std::string sdkConfigFile;
  // --check-data [DIR]: load every data file and report problems instead of running.
  bool checkData = false;
  std::string checkDataDir;  // empty: the project's data/

  // Parses argv; on a bad argument returns nothing and fills `error`.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();

  // The files written at the end of a run (screenshot, recording) are tried at the start, so a
  // run is not played through only to lose its output. False with the OS's reason in `error`.
  bool CheckOutputFiles(std::string& error) const;
};
