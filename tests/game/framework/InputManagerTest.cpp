/*
 * Sends a simulated finger across a full-screen InputManager and checks when a press ends as a
 * swipe and when as a tap on the world controls behind it. The bus writes event names into seen,
 * so the tests can compare whole sequences: start, one input per held frame, stop, then perhaps a
 * swipe. A release counts as a swipe if the swipe window is still open and the drag is long
 * enough; otherwise receivers on the tap layer get the tap. The window follows the game clock, so
 * tests let time pass, stop the clock or set swipeTime to zero.
 */
#include "game/framework/InputManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/InputDriver.h"
#include "game/framework/InputEventBus.h"
#include "game/framework/WorldUIRayReceiver.h"
#include "tests/game/framework/InputTestSupport.h"

using engine::LogLevel;
using engine::Vector2;
using inputtest::kScreenCentre;

namespace {

constexpr int kWorldUILayer = 8;
constexpr int kOtherLayer = 9;

// A full-screen input surface over two stacked world controls on the tap layer and one on
// another layer, with a bus that records every input event.
class InputManagerTest : public ::testing::Test {
 protected:
  InputManagerTest() {
    InputEventBus::Override(inputtest::RecordingBus(seen));
    engine::Canvas* canvas = inputtest::OverlayCanvas();
    engine::RectTransform* surface = inputtest::Stretched("InputSurface", canvas->transform());
    // With alpha 0 the image cannot be seen, but it gives the surface something for the pointer to
    // hit.
    surface->gameObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    input = surface->gameObject()->AddComponent<InputManager>();
    // The field is a bit mask, not a layer number: layer 8 becomes 1 << 8 = 256.
    input->worldUILayer = 1 << kWorldUILayer;
    inputtest::MainCamera();
    front = inputtest::WorldControl("front", 0, kWorldUILayer);
    back = inputtest::WorldControl("back", 3, kWorldUILayer);
    other = inputtest::WorldControl("other", 1, kOtherLayer);
    world.Step();
  }
  // Declared before world and so destroyed after it; the recording bus writes here.
  std::vector<std::string> seen;
  engine::testing::World world;
  InputManager* input = nullptr;
  inputtest::TapCounter* front = nullptr;
  inputtest::TapCounter* back = nullptr;
  inputtest::TapCounter* other = nullptr;
  engine::InputDriver finger;
};

TEST_F(InputManagerTest, QuickFlickRightIsASwipeAndNoTap) {
  finger.Drag(kScreenCentre, kScreenCentre + Vector2(50, 0), 5);
  EXPECT_EQ(seen, (std::vector<std::string>{"onStartInput", "onInput", "onStopInput", "onSwipeRight"}));
  // The drag is cleared by the release, so the next press starts from zero, while the release
  // position stays readable.
  EXPECT_EQ(input->dragSum(), Vector2());
  EXPECT_EQ(input->releasePosition(), kScreenCentre + Vector2(50, 0));
  EXPECT_EQ(front->taps + back->taps + other->taps, 0);
  world.Step(3);
  EXPECT_EQ(seen.size(), 4u) << "the input routine ends with the release";
}

TEST_F(InputManagerTest, FlickAfterTheSwipeTimeIsATapForEveryReceiverOnTheLayer) {
  std::vector<std::string> order;
  front->order = back->order = other->order = &order;
  // A second receiver on the front control. It logs "Ray received" when tapped, so a count of zero
  // below shows that it was passed over.
  front->gameObject()->AddComponent<WorldUIRayReceiver>();
  finger.Press(kScreenCentre);
  // Longer than the default swipe time, so the window shuts while the finger is still down. The
  // 50-pixel move that follows would have been a swipe inside it.
  world.RunFor(1.2f);
  EXPECT_FALSE(input->swipeWindowOpen());
  finger.Move(kScreenCentre + Vector2(25, 0));
  finger.Release(kScreenCentre + Vector2(50, 0));
  EXPECT_EQ(seen.back(), "onStopInput");
  // Nearest first; the control on the other layer is passed over, and only the first
  // receiver of an object takes the tap.
  EXPECT_EQ(order, (std::vector<std::string>{"front", "back"}));
  EXPECT_EQ(other->taps, 0);
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "Ray received"), 0);
}

TEST_F(InputManagerTest, ASwitchedOffReceiverStillTakesTheTap) {
  // The tap goes to the object's first receiver whether or not it is switched on, so an
  // object's later receiver never stands in for it.
  front->SetEnabled(false);
  back->SetEnabled(false);
  // Would log if the tap went past the disabled receiver in front of it.
  back->gameObject()->AddComponent<WorldUIRayReceiver>();
  // Stands alone at depth 2, between the front control at 0 and the back one at 3. Its receiver is
  // the first on its object, so it is the source of the single log line.
  auto* ray = engine::GameObject::Create("ray")->AddComponent<WorldUIRayReceiver>();
  ray->gameObject()->SetLayer(kWorldUILayer);
  ray->gameObject()->transform()->SetPosition({0, 0, 2});
  ray->gameObject()->AddComponent<engine::BoxCollider>()->size = {4, 4, 0.5f};
  world.Step();
  // With no swipe time the window shuts inside the press, so even a flick is a tap.
  input->swipeTime = 0;
  finger.Drag(kScreenCentre, kScreenCentre + Vector2(50, 0), 2);
  EXPECT_EQ(seen.back(), "onStopInput");
  EXPECT_EQ(front->taps, 1);
  EXPECT_EQ(back->taps, 1);
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "Ray received"), 1) << "only the receiver on its own object";
}

// A drag at least as long as the threshold is a swipe. (30, 40) has length 50, so it passes at 50
// and fails at 50.5. It is horizontal only when x outweighs y, so (10, -10) counts as down. With
// no movement, y is not above zero, which gives down whenever the threshold is 0 or less.
TEST_F(InputManagerTest, SwipeRules) {
  struct Case {
    const char* name;
    Vector2 drag;
    float threshold;
    const char* swipe;  // null: no swipe, so the release is a tap
  };
  const Case cases[] = {
      {"right", {50, 0}, 1, "onSwipeRight"},
      {"left", {-50, 5}, 1, "onSwipeLeft"},
      {"up", {5, 50}, 1, "onSwipeUp"},
      {"down", {-5, -50}, 1, "onSwipeDown"},
      {"tie goes vertical, down", {10, -10}, 1, "onSwipeDown"},
      {"tie goes vertical, up", {-10, 10}, 1, "onSwipeUp"},
      {"length equal to the threshold", {30, 40}, 50, "onSwipeUp"},
      {"just short of the threshold", {30, 40}, 50.5f, nullptr},
      {"no movement at threshold 0", {0, 0}, 0, "onSwipeDown"},
      {"no movement below threshold 0", {0, 0}, -1, "onSwipeDown"},
      {"no movement at the default threshold", {0, 0}, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    front->taps = 0;
    input->swipeThreshold = c.threshold;
    finger.Press(kScreenCentre);
    // A zero drag sends no move event at all, so those cases test a plain press and release.
    if (c.drag != Vector2()) finger.Move(kScreenCentre + c.drag);
    finger.Release();
    // Start, input and stop come with any press. Without them seen.back() could be read from an
    // empty list.
    ASSERT_GE(seen.size(), 3u);
    if (c.swipe) {
      EXPECT_EQ(seen.back(), c.swipe);
      EXPECT_EQ(front->taps, 0);
    } else {
      EXPECT_EQ(seen.back(), "onStopInput");
      EXPECT_EQ(front->taps, 1);
    }
    // Separates the release from the next case's press by a frame.
    world.Step();
  }
}

TEST_F(InputManagerTest, AHoldOfThirtyFramesRaisesInputThirtyTimes) {
  int own = 0;
  input->AddInputListener(InputManager::Listener::Lambda([&own] { ++own; }));
  finger.Press(kScreenCentre);
  EXPECT_EQ(own, 1) << "the first in the press frame";
  // One call in the press frame and 29 more make 30. The five frames after the release must add
  // none, and the bus has to agree with the manager's own listener.
  world.Step(29);
  finger.Release();
  world.Step(5);
  EXPECT_EQ(own, 30);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "onInput"), 30);
}

TEST_F(InputManagerTest, TheSwipeWindowRunsOnTheGameClock) {
  // Two seconds of real time would have shut the window, as 1.2 s did in the tap test above. With
  // the game clock stopped it stays open, and the late flick is still a swipe.
  engine::Time::timeScale = 0;
  finger.Press(kScreenCentre);
  world.RunFor(2);
  finger.Move(kScreenCentre + Vector2(0, 60));
  finger.Release();
  EXPECT_EQ(seen.back(), "onSwipeUp");
}

TEST_F(InputManagerTest, OwnListenersRunBeforeTheBusAndCanBeRemoved) {
  // The marks go into the same list as the bus events, which makes their relative order visible:
  // for each kind of event the manager's own listener comes right before the bus.
  auto mark = [this](const char* tag) {
    return InputManager::Listener::Lambda([this, tag] { seen.push_back(tag); });
  };
  auto start = mark("own start"), stop = mark("own stop"), right = mark("own right");
  input->AddStartInputListener(start);
  input->AddStopInputListener(stop);
  input->AddSwipeRightListener(right);
  finger.Drag(kScreenCentre, kScreenCentre + Vector2(50, 0), 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"own start", "onStartInput", "onInput", "own stop", "onStopInput",
                                            "own right", "onSwipeRight"}));
  // Removal takes the same listener objects that were added, and the bus events must go on without
  // them.
  input->RemoveStartInputListener(start);
  input->RemoveStopInputListener(stop);
  input->RemoveSwipeRightListener(right);
  world.Step();
  seen.clear();
  finger.Drag(kScreenCentre, kScreenCentre + Vector2(50, 0), 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"onStartInput", "onInput", "onStopInput", "onSwipeRight"}));
}

TEST_F(InputManagerTest, WithoutABusOnlyTheOwnListenersHear) {
  // Having no bus is allowed: the manager's own listeners still run, and nothing is logged about
  // it.
  InputEventBus::Override(nullptr);
  int swipes = 0;
  input->AddSwipeLeftListener(InputManager::Listener::Lambda([&swipes] { ++swipes; }));
  finger.Drag(kScreenCentre, kScreenCentre - Vector2(50, 0), 2);
  EXPECT_EQ(swipes, 1);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(world.logs().entries().empty());
}

}  // namespace
