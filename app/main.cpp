#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "app/NullVideoDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecording.h"
#include "engine/scene/DataCheck.h"
#include "engine/scene/DataDirectory.h"
#include "platform/DesktopServices.h"

#ifdef TOYSHOP_HAS_WINDOW
#include "app/SdlVideoDriver.h"
#endif

namespace {

void PrintSummary(int frames, std::uint64_t seed) {
  std::printf("toyshop: ran %d frames, %.2f s of game time, %.2f s unscaled (seed %llu); %s\n", frames,
              engine::Time::timeAsDouble, engine::Time::unscaledTimeAsDouble,
              static_cast<unsigned long long>(seed), GameStateSummary().c_str());
}

// The SDK stand-ins draw from the run's seed and read their settings before the game asks
// anything of them.
bool StartSdks(const CommandLine& cl, std::uint64_t seed, bool windowed) {
  std::string error;
  if (platform::StartSdkStandIns(seed, cl.sdkConfigFile, windowed, error)) return true;
  std::fprintf(stderr, "toyshop: %s\n", error.c_str());
  return false;
}

std::optional<engine::InputRecording> LoadReplay(const CommandLine& cl) {
  std::string error;
  auto rec = engine::InputRecording::Load(cl.replayFile, error);
  if (!rec) std::fprintf(stderr, "toyshop: %s\n", error.c_str());
  return rec;
}

// The one main loop, over a window or over nothing. Headless frames have a fixed length, so a
// run with the same seed and input repeats exactly; a replay takes its frame times, seed and
// screen size from the recording instead. The run ends after --frames frames, when a replay
// runs out, when the window closes, or (headless) after --seconds of unscaled time or when a
// scene fails to load.
int Run(const CommandLine& cl, VideoDriver& video) {
  std::optional<engine::InputRecording> replay;
  if (!cl.replayFile.empty() && !(replay = LoadReplay(cl))) return 1;
  engine::Engine engine;
  std::string error;
  if (!video.Open(engine, error)) {
    std::fprintf(stderr, "toyshop: %s\n", error.c_str());
    return 1;
  }
  std::uint64_t seed = replay ? replay->seed : cl.seed;
  engine::Random::InitState(seed);
  if (replay) video.UseRecordedScreen(replay->screenWidth, replay->screenHeight);
  engine::InputRecording recording;
  recording.screenWidth = engine::Screen::width;
  recording.screenHeight = engine::Screen::height;
  recording.seed = seed;
  const bool recordingOn = !cl.recordFile.empty();
  if (!replay) {
    video.onPointer = [&](const engine::PointerEvent& e) {
      if (recordingOn) recording.AddEvent(e);
      DeliverPointer(e);
    };
  }
  if (!StartSdks(cl, seed, !video.headless()) || !StartGame()) return 1;

  std::size_t limit = cl.frames > 0 ? static_cast<std::size_t>(cl.frames) : SIZE_MAX;
  if (replay && replay->frames.size() < limit) limit = replay->frames.size();
  const bool bySeconds = video.headless() && !replay && !(cl.frames > 0 && !cl.secondsGiven);
  std::string failure;
  auto failed = [&] { return video.headless() && GameFailedToLoad(failure); };
  int frames = 0;
  while (static_cast<std::size_t>(frames) < limit && !failed()) {
    if (bySeconds && engine::Time::unscaledTimeAsDouble + 1e-9 >= cl.seconds) break;
    float realTime = 0.0f;
    if (!video.BeginFrame(realTime)) break;
    if (replay) {
      replay->PlayFrame(engine, static_cast<std::size_t>(frames), DeliverPointer);
    } else {
      engine.Step(realTime, realTime);
      if (recordingOn) recording.AddFrame(realTime, realTime);
    }
    ++frames;
    video.EndFrame(static_cast<std::size_t>(frames) == limit);
  }
  int rc = 0;
  if (!video.Finish(static_cast<std::size_t>(frames) == limit, error)) {
    std::fprintf(stderr, "toyshop: %s\n", error.c_str());
    rc = 1;
  }
  if (recordingOn && !recording.Save(cl.recordFile, error)) {
    std::fprintf(stderr, "toyshop: %s\n", error.c_str());
    rc = 1;
  }
  PrintSummary(frames, seed);
  if (failed()) {
    std::fprintf(stderr, "toyshop: the game could not load a scene, so the run stops: %s\n", failure.c_str());
    rc = 1;
  }
  return rc;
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
  if (cl->help) {
    std::printf("%s\n", CommandLine::Usage());
    return 0;
  }
  if (!cl->CheckOutputFiles(error)) {
    std::fprintf(stderr, "toyshop: %s\n", error.c_str());
    return 2;
  }
  if (!cl->logFile.empty() && engine::Log::AddFileSink(cl->logFile) < 0) {
    std::fprintf(stderr, "toyshop: can't write the log file '%s'\n", cl->logFile.c_str());
    return 2;
  }
  if (cl->checkData) return CheckData(*cl);
  platform::InstallDesktopServices(cl->dataDir);
#ifdef TOYSHOP_HAS_WINDOW
  if (!cl->headless) {
    SdlVideoDriver window(cl->screenshotFile);
    return Run(*cl, window);
  }
#else
  if (!cl->headless) {
    std::fprintf(stderr, "toyshop: this build has no window; running headless\n");
    if (!cl->screenshotFile.empty() || !cl->recordFile.empty()) return 2;
  }
#endif
  NullVideoDriver none;
  return Run(*cl, none);
}
