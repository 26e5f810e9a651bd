#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Application.h"
#include "engine/render/InputRecording.h"
#include "engine/scene/DataCheck.h"
#include "engine/scene/DataDirectory.h"
#include "platform/DesktopHaptics.h"
#include "platform/DesktopServices.h"
#include "platform/SocialService.h"
#include "platform/StoreService.h"

#ifdef TOYSHOP_HAS_WINDOW
#include "engine/audio/AudioSystem.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/GameControllerRumble.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/Window.h"
#endif

namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

void PrintSummary(int frames, std::uint64_t seed) {
  std::printf("toyshop: ran %d frames, %.2f s of game time, %.2f s unscaled (seed %llu); %s\n", frames,
              engine::Time::timeAsDouble, engine::Time::unscaledTimeAsDouble,
              static_cast<unsigned long long>(seed), GameStateSummary().c_str());
}

// The SDK stand-ins draw from the run's seed and read their settings before the game asks
// anything of them.
bool StartSdks(const CommandLine& cl, std::uint64_t seed) {
  std::string error;
  if (platform::StartSdkStandIns(seed, cl.sdkConfigFile, error)) return true;
  std::fprintf(stderr, "toyshop: %s\n", error.c_str());
  return false;
}

std::optional<engine::InputRecording> LoadReplay(const CommandLine& cl) {
  std::string error;
  auto rec = engine::InputRecording::Load(cl.replayFile, error);
  if (!rec) std::fprintf(stderr, "toyshop: %s\n", error.c_str());
  return rec;
}

// Headless frames have a fixed length, so a run with the same seed and input repeats exactly.
// A replay takes its frame times, seed and screen size from the recording instead.
int RunHeadless(const CommandLine& cl) {
  std::optional<engine::InputRecording> replay;
  if (!cl.replayFile.empty() && !(replay = LoadReplay(cl))) return 1;
  engine::Engine engine;
  std::uint64_t seed = replay ? replay->seed : cl.seed;
  engine::Random::InitState(seed);
  if (replay) {
    engine::Screen::width = replay->screenWidth;
    engine::Screen::height = replay->screenHeight;
  }
  if (!StartSdks(cl, seed) || !StartGame()) return 1;
  // Nobody watches a headless run's load screen: a scene that fails to load ends it.
  std::string failure;
  auto going = [&failure] { return !GameFailedToLoad(failure); };
  int frames = 0;
  if (replay) {
    std::size_t count = replay->frames.size();
    if (cl.frames > 0 && static_cast<std::size_t>(cl.frames) < count)
      count = static_cast<std::size_t>(cl.frames);
    for (std::size_t i = 0; i < count && going(); ++i, ++frames) replay->PlayFrame(engine, i, DeliverPointer);
  } else if (cl.frames > 0 && !cl.secondsGiven) {
    for (; frames < cl.frames && going(); ++frames) engine.Step(kHeadlessFrameTime);
  } else {
    while (engine::Time::unscaledTimeAsDouble + 1e-9 < cl.seconds && (cl.frames == 0 || frames < cl.frames) &&
           going()) {
      engine.Step(kHeadlessFrameTime);
      ++frames;
    }
  }
  PrintSummary(frames, seed);
  if (going()) return 0;
  std::fprintf(stderr, "toyshop: the game could not load a scene, so the run stops: %s\n", failure.c_str());
  return 1;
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

#ifdef TOYSHOP_HAS_WINDOW
// One windowed frame: wait for its time, take the window's events (the mouse as the finger,
// or the recording's events in a replay), run the engine for the real time that passed, draw,
// and show the picture. The run ends when the window closes, after --frames frames, or when a
// replay runs out.
int RunWindowed(const CommandLine& cl) {
  std::optional<engine::InputRecording> replay;
  if (!cl.replayFile.empty() && !(replay = LoadReplay(cl))) return 1;
  std::string error;
  auto window = engine::sdl::Window::Open({}, error);
  if (!window) {
    std::fprintf(stderr, "toyshop: %s (use --headless to run without a display)\n", error.c_str());
    return 1;
  }
  // The store's confirmation and the social SDK's cover are dialogs the player answers here.
  platform::StoreService::Current().SetInteractive(true);
  platform::SocialService::Current().SetInteractive(true);
  engine::Engine engine;
  engine::sdl::Renderer renderer;
  if (!renderer.Init(error)) {
    std::fprintf(stderr, "toyshop: %s\n", error.c_str());
    return 1;
  }
  if (auto audio = engine::sdl::SdlAudioBackend::Open(error)) {
    engine.System<engine::AudioSystem>().SetBackend(std::move(audio));
  } else {
    // The game plays on without sound rather than refusing to start.
    engine::Log::Warning("No sound: " + error);
  }
  // A game controller, when there is one, rumbles where a phone would vibrate.
  engine::sdl::GameControllerRumble rumble;
  auto* haptics = dynamic_cast<platform::DesktopHaptics*>(&platform::Haptics::Current());
  if (haptics && rumble.available()) {
    haptics->SetRumble([&rumble](platform::HapticImpulse impulse) {
      if (impulse == platform::HapticImpulse::Light)
        rumble.Pulse(0.0f, 0.35f, 40);
      else
        rumble.Pulse(0.5f, 0.6f, 80);
    });
  }
  std::uint64_t seed = replay ? replay->seed : cl.seed;
  engine::Random::InitState(seed);
  engine::InputRecording recording;
  recording.screenWidth = engine::Screen::width;
  recording.screenHeight = engine::Screen::height;
  recording.seed = seed;
  const bool recordingOn = !cl.recordFile.empty();
  if (!replay) {
    window->onPointer = [&](const engine::PointerEvent& e) {
      if (recordingOn) recording.AddEvent(e);
      DeliverPointer(e);
    };
  }
  if (!StartSdks(cl, seed) || !StartGame()) return 1;

  // The game sets its own frame rate; until it does, the window aims at 60 like a phone.
  constexpr int kDefaultFrameRate = 60;
  window->SetVSync(true);
  if (replay &&
      (replay->screenWidth != engine::Screen::width || replay->screenHeight != engine::Screen::height))
    engine::Log::Warning("The recording was made in a " + std::to_string(replay->screenWidth) + " x " +
                         std::to_string(replay->screenHeight) +
                         " window; this one differs, so taps may land elsewhere");
  engine::sdl::FramePacer pacer;
  int frames = 0;
  std::size_t limit = cl.frames > 0 ? static_cast<std::size_t>(cl.frames) : SIZE_MAX;
  if (replay && replay->frames.size() < limit) limit = replay->frames.size();
  bool drewLast = false;
  while (static_cast<std::size_t>(frames) < limit) {
    int target = engine::Time::targetFrameRate > 0 ? engine::Time::targetFrameRate : kDefaultFrameRate;
    float realTime = pacer.Wait(target);
    if (!window->PollEvents()) break;
    if (replay) {
      replay->PlayFrame(engine, static_cast<std::size_t>(frames), DeliverPointer);
    } else {
      engine.Step(realTime, realTime);
      if (recordingOn) recording.AddFrame(realTime, realTime);
    }
    ++frames;
    drewLast = !engine::Application::isPaused();
    if (drewLast) renderer.RenderFrame(window->width(), window->height());
    if (static_cast<std::size_t>(frames) == limit) break;  // present after the screenshot
    window->Present();
  }
  int rc = 0;
  if (!cl.screenshotFile.empty()) {
    // A run ended by closing the window or while minimised draws its last state once more.
    if (!drewLast || static_cast<std::size_t>(frames) != limit)
      renderer.RenderFrame(window->width(), window->height());
    auto shot = engine::sdl::Screenshot::Capture(window->width(), window->height());
    if (!shot.WritePng(cl.screenshotFile, error)) {
      std::fprintf(stderr, "toyshop: %s\n", error.c_str());
      rc = 1;
    }
  }
  if (recordingOn && !recording.Save(cl.recordFile, error)) {
    std::fprintf(stderr, "toyshop: %s\n", error.c_str());
    rc = 1;
  }
  PrintSummary(frames, seed);
  if (haptics) haptics->SetRumble(nullptr);
  return rc;
}
#endif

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
  if (!cl->headless) return RunWindowed(*cl);
#else
  if (!cl->headless) {
    std::fprintf(stderr, "toyshop: this build has no window; running headless\n");
    if (!cl->screenshotFile.empty() || !cl->recordFile.empty()) return 2;
  }
#endif
  return RunHeadless(*cl);
}
