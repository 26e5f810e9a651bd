/*
 * Turns the program's arguments into one CommandLine value, or into nothing plus a message for the
 * user. Parse walks the list once from left to right and stops at the first bad argument. It
 * checks options against each other only after the loop, so their order doesn't matter. Parse
 * doesn't touch the disk; CheckOutputFiles does that as a separate step on the parsed result.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {
// The whole string must be a number: for "5s" stof uses one character of two, so the lengths
// differ and it fails. stof throws on text that is no number or is out of range, but accepts "inf"
// and "nan", which isfinite then refuses. `out` may be changed even when this returns false.
bool ParseFloat(const std::string& s, float& out) {
  try {
    std::size_t used = 0;
    out = std::stof(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}
// Opens the file for writing as the end of the run will; one made only for the try is removed.
bool TryWrite(const std::string& file, const char* what, std::string& error) {
  std::error_code ec;
  // Asked before fopen, because append mode creates a missing file; it also keeps what an existing
  // one holds.
  const bool existed = std::filesystem::exists(file, ec);
  std::FILE* f = std::fopen(file.c_str(), "ab");
  if (!f) {
    error = std::string("can't write the ") + what + " '" + file + "': " + std::strerror(errno);
    return false;
  }
  std::fclose(f);
  if (!existed) std::filesystem::remove(file, ec);
  return true;
}
// Stricter than stof: from_chars skips no spaces and takes no sign here, so " 7", "+7" and "-1"
// fail. "12x" leaves p short of the end, and a number too big for 64 bits sets ec.
bool ParseU64(const std::string& s, std::uint64_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
}  // namespace

const char* CommandLine::Usage() {
  return "usage: toyshop [--help] [--headless] [--seconds S] [--frames N] [--seed N] [--data-dir DIR]\n"
         "               [--log FILE] [--screenshot FILE.png] [--record FILE] [--replay FILE]\n"
         "               [--check-data [DIR]] [--sdk-config FILE]";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop's own ++i then steps past it.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--seconds") {
      if (!value(v)) return std::nullopt;
      if (!ParseFloat(v, cl.seconds) || cl.seconds < 0.0f) {
        error = "--seconds takes a number of seconds, not '" + v + "'";
        return std::nullopt;
      }
      cl.secondsGiven = true;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseU64(v, cl.seed)) {
        error = "--seed takes a whole number, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
      if (cl.dataDir.empty()) {
        error = "--data-dir takes a directory, not an empty name";
        return std::nullopt;
      }
    } else if (a == "--check-data") {
      cl.checkData = true;
      // The directory is optional: the next argument is it unless it is another option.
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) cl.checkDataDir = args[++i];
    } else if (a == "--log") {
      if (!value(cl.logFile)) return std::nullopt;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      std::uint64_t n = 0;
      // Zero is refused because a stored 0 means no limit; the upper bound keeps the cast to int
      // in range.
      if (!ParseU64(v, n) || n == 0 || n > 1000000000) {
        error = "--frames takes a number of frames above zero, not '" + v + "'";
        return std::nullopt;
      }
      cl.frames = static_cast<int>(n);
    } else if (a == "--screenshot") {
      if (!value(cl.screenshotFile)) return std::nullopt;
    } else if (a == "--record") {
      if (!value(cl.recordFile)) return std::nullopt;
    } else if (a == "--replay") {
      if (!value(cl.replayFile)) return std::nullopt;
    } else if (a == "--sdk-config") {
      if (!value(cl.sdkConfigFile)) return std::nullopt;
    } else {
      error = "unknown argument '" + a + "'";
      return std::nullopt;
    }
  }
  if (cl.headless && !cl.screenshotFile.empty()) {
    error = "--screenshot needs the window: a headless run draws nothing";
    return std::nullopt;
  }
  if (cl.headless && !cl.recordFile.empty()) {
    error = "--record needs the window: a headless run has no pointer input to record";
    return std::nullopt;
  }
  // Both names are empty in a plain run, so equality alone would refuse it.
  if (!cl.recordFile.empty() && cl.recordFile == cl.replayFile) {
    error = "--record and --replay name the same file";
    return std::nullopt;
  }
  return cl;
}

bool CommandLine::CheckOutputFiles(std::string& error) const {
  // Stops at the first file that fails, so `error` tells of that one.
  return (screenshotFile.empty() || TryWrite(screenshotFile, "screenshot", error)) &&
         (recordFile.empty() || TryWrite(recordFile, "input recording", error));
}
