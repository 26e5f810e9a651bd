#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/DataCheck.h"
#include "engine/scene/DataDirectory.h"
#include "platform/DesktopServices.h"

namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

int RunHeadless(const CommandLine& cl) {
  engine::Engine engine;
  engine::Random::InitState(cl.seed);
  if (!StartGame()) return 1;
  int frames = 0;
  while (engine::Time::unscaledTimeAsDouble + 1e-9 < cl.seconds) {
    engine.Step(kHeadlessFrameTime);
    ++frames;
  }
  std::printf("toyshop: ran %d frames, %.2f s of game time, %.2f s unscaled (seed %llu)\n", frames,
              engine::Time::timeAsDouble, engine::Time::unscaledTimeAsDouble,
              static_cast<unsigned long long>(cl.seed));
  return 0;
}

// Prints each problem on its own line; the exit code tells scripts whether the data is clean.
int CheckData(const CommandLine& cl) {
  engine::Engine engine;
  std::filesystem::path dir =
      cl.checkDataDir.empty() ? engine::DataDirectory::DefaultRoot() : std::filesystem::path(cl.checkDataDir);
  engine::DataCheck::Report report = engine::DataCheck::Run(dir);
  for (const std::string& p : report.problems) std::printf("%s\n", p.c_str());
  std::fprintf(stderr, "toyshop: checked %d data files in %s: %zu problem(s)\n", report.filesChecked,
               dir.string().c_str(), report.problems.size());
  return report.problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto cl = CommandLine::Parse(args, error);
  if (!cl) {
    std::fprintf(stderr, "toyshop: %s\n%s\n", error.c_str(), CommandLine::Usage());
    return 2;
  }
  if (!cl->logFile.empty() && engine::Log::AddFileSink(cl->logFile) < 0) {
    std::fprintf(stderr, "toyshop: can't write the log file '%s'\n", cl->logFile.c_str());
    return 2;
  }
  if (cl->checkData) return CheckData(*cl);
  platform::InstallDesktopServices(cl->dataDir);
  // Until the window exists every run is headless.
  return RunHeadless(*cl);
}
