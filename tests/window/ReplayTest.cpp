/*
 * Plays scripted mouse input through a real window while recording it, then replays the saved
 * recording in an engine without a window and expects the same end state. BuildScene makes the
 * same scene for both runs, and Tally sums what happens in it. Pointer events reach an InputDriver
 * in both runs, first from the window's callback and later from the recording. The runs meet only
 * as text from Tally::State, since the first scene is gone before the second is built.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecording.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "tests/window/WindowFixture.h"

namespace {

// Everything a played run changes: clicks, drags that move an element, and per-frame time and
// random draws, so a replay that skipped an event or stepped differently would differ.
class Tally : public engine::Behaviour, public engine::IDragHandler {
 public:
  int clicks = 0;
  float dragged = 0.0f;
  double elapsed = 0.0;
  double draws = 0.0;

  void Update() override {
    elapsed += engine::Time::deltaTime;
    draws += engine::Random::Range(0.0f, 1.0f);
  }
  // Only the horizontal part counts: deltas of 30 and 40 leave dragged at 70 and the element 70
  // further along x.
  void OnDrag(engine::PointerEventData& e) override {
    dragged += e.delta.x;
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    rt->SetAnchoredPosition(rt->anchoredPosition() + engine::Vector2{e.delta.x, 0.0f});
  }
  std::string State() const {
    char buf[160];
    // Fixed decimals make the comparison one of rounded text, so a drift below the last printed
    // digit can pass.
    std::snprintf(buf, sizeof buf, "clicks %d dragged %.6f elapsed %.9f draws %.9f frame %d", clicks, dragged,
                  elapsed, draws, engine::Time::frameCount);
    return buf;
  }
};

class ReplayTest : public windowtest::WindowTest {
 protected:
  Tally* BuildScene() {
    auto* canvas = OverlayCanvas();
    auto* pad = Element("Pad", canvas, {0.5f, 1.0f}, {0, -500}, {800, 600});
    pad->gameObject()->AddComponent<engine::Image>();
    auto* tally = pad->gameObject()->AddComponent<Tally>();
    auto* button = Element("Button", canvas, {0.5f, 0.0f}, {0, 300}, {600, 300});
    button->gameObject()->AddComponent<engine::Image>();
    auto* b = button->gameObject()->AddComponent<engine::Button>();
    engine::Ref<Tally> ref(tally);
    b->onClick.AddLambda(
        [ref] {
          // The Ref is tested on each click, so a click that comes after the Tally is gone counts
          // nothing.
          if (Tally* t = ref.get()) ++t->clicks;
        },
        b);
    return tally;
  }

  // SDL_Event is a union, so only the member that matches the type is filled. SDL_PushEvent copies
  // the event into its queue, which lets the local one go out of scope.
  static void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
    }
    SDL_PushEvent(&e);
  }
};

void Deliver(engine::InputDriver& finger, const engine::PointerEvent& e) {
  finger.Play(e);
}

TEST_F(ReplayTest, AHeadlessReplayEndsInTheRecordedRunsState) {
  engine::Random::InitState(42);
  Tally* tally = BuildScene();
  engine::InputRecording recording;
  recording.screenWidth = engine::Screen::width;
  recording.screenHeight = engine::Screen::height;
  recording.seed = 42;
  engine::InputDriver finger;
  window->onPointer = [&](const engine::PointerEvent& e) {
    recording.AddEvent(e);
    Deliver(finger, e);
  };

  // Mouse input in window coordinates (from the top left), by frame: two taps on the button
  // (bottom of the window), then a drag across the pad (top of the window).
  std::map<int, std::vector<std::tuple<Uint32, int, int>>> input{
      {3, {{SDL_MOUSEBUTTONDOWN, 270, 810}}},
      {5, {{SDL_MOUSEBUTTONUP, 270, 812}}},
      {9, {{SDL_MOUSEBUTTONDOWN, 260, 800}, {SDL_MOUSEBUTTONUP, 260, 800}}},
      {12, {{SDL_MOUSEBUTTONDOWN, 200, 240}}},
      {13, {{SDL_MOUSEMOTION, 230, 242}}},
      {14, {{SDL_MOUSEMOTION, 260, 245}, {SDL_MOUSEMOTION, 300, 245}}},
      {16, {{SDL_MOUSEBUTTONUP, 310, 246}}},
  };
  // Frame times of a played run vary with the machine.
  const float times[] = {0.0167f, 0.0331f, 0.0159f, 0.0205f, 0.0172f};
  for (int frame = 1; frame <= 24; ++frame) {
    // Order matters here: PollEvents passes the events to onPointer, which records them before the
    // Step and AddFrame of the same frame. For a frame without input, operator[] adds an empty
    // list and nothing is pushed.
    for (auto [type, x, y] : input[frame]) PushMouse(type, x, y);
    ASSERT_TRUE(window->PollEvents());
    // Frame 1 takes 0.0331 and frame 5 wraps round to 0.0167.
    float t = times[frame % 5];
    world->engine().Step(t, t);
    recording.AddFrame(t, t);
    renderer->RenderFrame(window->width(), window->height());
  }
  const std::string recorded = tally->State();
  // Without these two checks, a run in which no input arrived could still match its replay.
  ASSERT_EQ(tally->clicks, 2) << recorded;
  ASSERT_GT(tally->dragged, 50.0f) << recorded;
  std::string error;
  auto file = world->dataDir() / "run.input";
  ASSERT_TRUE(recording.Save(file, error)) << error;
  auto dir = world->dataDir();
  // The copy lies beside the data directory, so loading it doesn't depend on that directory
  // outliving the first world.
  auto keep = dir.parent_path() / (dir.filename().string() + ".input");
  std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);

  // A fresh, windowless engine replays it.
  TearDown();
  world = std::make_unique<engine::testing::World>();
  auto replay = engine::InputRecording::Load(keep, error);
  // Removed before the check, so a failed load leaves no copy behind.
  std::filesystem::remove(keep);
  ASSERT_TRUE(replay) << error;
  engine::Screen::width = replay->screenWidth;
  engine::Screen::height = replay->screenHeight;
  // Seeded before the scene is built, as in the recorded run, so both draw the same sequence.
  engine::Random::InitState(replay->seed);
  Tally* again = BuildScene();
  engine::InputDriver replayFinger;
  for (std::size_t i = 0; i < replay->frames.size(); ++i)
    replay->PlayFrame(world->engine(), i, [&](const engine::PointerEvent& e) { Deliver(replayFinger, e); });
  EXPECT_EQ(again->State(), recorded);
}

}  // namespace
