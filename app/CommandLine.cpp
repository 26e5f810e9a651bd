#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace {
bool ParseFloat(const std::string& s, float& out) {
  try {
    std::size_t used = 0;
    out = std::stof(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}
bool ParseU64(const std::string& s, std::uint64_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
}  // namespace

const char* CommandLine::Usage() {
  return "usage: toyshop [--headless] [--seconds S] [--frames N] [--seed N] [--data-dir DIR] [--log FILE]\n"
         "               [--screenshot FILE.png] [--record FILE] [--replay FILE] [--check-data [DIR]]\n"
         "               [--sdk-config FILE]";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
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
    } else if (a == "--check-data") {
      cl.checkData = true;
      // The directory is optional: the next argument is it unless it is another option.
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) cl.checkDataDir = args[++i];
    } else if (a == "--log") {
      if (!value(cl.logFile)) return std::nullopt;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      std::uint64_t n = 0;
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
  if (!cl.recordFile.empty() && cl.recordFile == cl.replayFile) {
    error = "--record and --replay name the same file";
    return std::nullopt;
  }
  return cl;
}
