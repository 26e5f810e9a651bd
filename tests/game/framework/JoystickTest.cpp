/*
 * Drives on-screen joysticks with a simulated finger and checks direction, handle position, base
 * position and the order of raised events. A test builds its stick with MakeStick, sets options,
 * steps the world once so that the start-up code runs, and then presses, moves and releases. The
 * stick's start, input and stop events land in one shared list, which is how the tests prove order
 * and absence. With the default screen the background radius is 100 pixels, so a drag of 30 pixels
 * reads as 0.3. The last tests cover the manager that relays a stick to its own listeners and to
 * the event bus.
 */
#include "game/framework/Joystick.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/scene/JsonFieldReader.h"
#include "engine/testing/World.h"
#include "engine/ui/InputDriver.h"
#include "game/framework/DynamicJoystick.h"
#include "game/framework/FloatingJoystick.h"
#include "game/framework/InputEventBus.h"
#include "game/framework/JoystickInputManager.h"
#include "game/framework/VariableJoystick.h"
#include "tests/game/framework/InputTestSupport.h"

using engine::LogLevel;
using engine::RectTransform;
using engine::Vector2;
using inputtest::kScreenCentre;

namespace {

// This is a layer index. SetLayer takes it as it is, while the masks need 1 << 8, which is 256.
constexpr int kWorldUILayer = 8;

void ExpectNear(Vector2 got, Vector2 want, const char* what = "") {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}

// Where an element's pivot is on the screen (an overlay canvas's world space is the screen).
Vector2 OnScreen(RectTransform* rt) {
  rt->SyncChain();
  engine::Vector3 p = rt->position();
  return {p.x, p.y};
}

// A joystick over the whole screen of an overlay canvas: a 200 x 200 background (radius 100)
// in the middle of the screen and an 80 x 80 handle inside it.
class JoystickTest : public ::testing::Test {
 protected:
  // Builds the whole hierarchy before adding the stick, and sets the stick's references before any
  // step, since start-up already works on the background and the handle. The anchor and position
  // parameters apply to the background only; its parent area stays stretched over the screen.
  template <class J = Joystick>
  J* MakeStick(Vector2 backgroundAnchor = {0.5f, 0.5f}, Vector2 backgroundPosition = {}) {
    engine::Canvas* canvas = inputtest::OverlayCanvas();
    RectTransform* area = inputtest::Stretched("Joystick", canvas->transform());
    // Alpha 0 keeps the touch surface invisible. It is much larger than the background, so presses
    // such as {100, 300} land on it outside the drawn stick.
    area->gameObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    background = inputtest::Element("Background", area, {200, 200});
    background->SetAnchors(backgroundAnchor, backgroundAnchor);
    background->SetAnchoredPosition(backgroundPosition);
    background->gameObject()->AddComponent<engine::Image>();
    // The handle starts off centre at {13, 7} so that a later position of zero proves the stick
    // moved it there.
    handle = inputtest::Element("Handle", background, {80, 80}, {13, 7});
    handle->gameObject()->AddComponent<engine::Image>();
    J* stick = area->gameObject()->AddComponent<J>();
    stick->background = background;
    stick->handle = handle;
    stick->onStartInput.AddLambda([this] { events.push_back("start"); }, stick);
    stick->onInput.AddLambda([this] { events.push_back("input"); }, stick);
    stick->onStopInput.AddLambda([this] { events.push_back("stop"); }, stick);
    return stick;
  }
  // Presses in the middle of the background and drags by `offset`.
  void PressAndDrag(Vector2 offset) {
    finger.Press(kScreenCentre);
    finger.Move(kScreenCentre + offset);
  }
  int Count(const std::string& e) const {
    return static_cast<int>(std::count(events.begin(), events.end(), e));
  }

  engine::testing::World& world() { return *world_; }
  // A new engine for the next case of a table.
  void Fresh() {
    // The list is cleared after the old world is gone, so anything raised during its teardown is
    // dropped as well. The background and handle pointers still refer to the old world until
    // MakeStick runs again.
    world_.reset();
    world_.emplace();
    events.clear();
  }

  // Built in place with the fixture, so a test that never calls Fresh has an engine from the
  // start.
  std::optional<engine::testing::World> world_{std::in_place};
  engine::InputDriver finger;
  RectTransform* background = nullptr;
  RectTransform* handle = nullptr;
  std::vector<std::string> events;
};

TEST_F(JoystickTest, StartCentresTheHandleAndTheBackgroundPivot) {
  MakeStick();
  // The pivot and the anchors are set wrong on purpose before the first step; the handle's offset
  // comes from MakeStick.
  background->SetPivot({0, 0});
  handle->SetAnchors({0, 0}, {1, 1});
  world().Step();
  EXPECT_EQ(background->pivot(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(handle->anchorMin(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(handle->anchorMax(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(handle->anchoredPosition(), Vector2());
}

TEST_F(JoystickTest, DeadZoneAndRim) {
  struct Case {
    const char* name;
    float deadZone;
    Vector2 drag;
    Vector2 input;
  };
  // Each component of a unit vector on the diagonal, about 0.7071.
  const float d = std::sqrt(0.5f);
  // Drags are divided by the radius of 100. A length of exactly 0.2 still counts as inside the
  // dead zone, while 0.21 passes through without being rescaled. {60, -80} has length 1 and stays
  // as it is; {-300, -300} is about 4.24 long and is cut back to length 1 with its direction kept.
  const Case cases[] = {
      {"on the dead zone", 0.2f, {20, 0}, {0, 0}},
      {"just past the dead zone", 0.2f, {21, 0}, {0.21f, 0}},
      {"inside", 0, {-30, 40}, {-0.3f, 0.4f}},
      {"exactly on the rim", 0, {60, -80}, {0.6f, -0.8f}},
      {"beyond the rim", 0, {150, 0}, {1, 0}},
      {"beyond the rim on a diagonal", 0, {-300, -300}, {-d, -d}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Joystick* stick = MakeStick();
    stick->SetDeadZone(c.deadZone);
    stick->SetHandleRange(0.5f);
    world().Step();
    PressAndDrag(c.drag);
    ExpectNear(stick->inputVector(), c.input, "input");
    ExpectNear(stick->Direction(), c.input, "direction");
    // The handle travels half the radius at full input.
    ExpectNear(handle->anchoredPosition(), c.input * 50.0f, "handle");
    // The plain stick raises no input for the press itself, so the single move accounts for the
    // one input entry.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "input"}));
  }
}

TEST_F(JoystickTest, AxisOptions) {
  struct Case {
    const char* name;
    AxisOptions axes;
    float deadZone;
    Vector2 drag;
    Vector2 input;
  };
  // The last two cases depend on the order. {150, 100} loses its y first and then clamps to {1,
  // 0}; clamping first would leave x at about 0.83. {90, 40} is about 0.98 long as a whole, but
  // only 0.4 remains once x is dropped, which is below the dead zone of 0.5.
  const Case cases[] = {
      {"horizontal", AxisOptions::Horizontal, 0, {60, 80}, {0.6f, 0}},
      {"vertical", AxisOptions::Vertical, 0, {60, 80}, {0, 0.8f}},
      // The restriction comes before the length is measured.
      {"horizontal beyond the rim", AxisOptions::Horizontal, 0, {150, 100}, {1, 0}},
      {"vertical inside the dead zone", AxisOptions::Vertical, 0.5f, {90, 40}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Joystick* stick = MakeStick();
    stick->SetAxisOptions(c.axes);
    stick->SetDeadZone(c.deadZone);
    world().Step();
    PressAndDrag(c.drag);
    ExpectNear(stick->inputVector(), c.input);
  }
}

TEST_F(JoystickTest, Snapping) {
  struct Case {
    const char* name;
    AxisOptions axes;
    float degreesFromUp;  // clockwise
    Vector2 direction;
  };
  // With both axes free, the angle decides which parts survive: 30 degrees keeps both, 10 and 170
  // drop the sideways part, 80 and 100 drop the vertical one. The parts that survive become 1 or
  // -1 by their sign.
  const Case cases[] = {
      {"30 degrees", AxisOptions::Both, 30, {1, 1}},
      {"10 degrees: no sideways part", AxisOptions::Both, 10, {0, 1}},
      {"80 degrees: no upward part", AxisOptions::Both, 80, {1, 0}},
      {"210 degrees", AxisOptions::Both, 210, {-1, -1}},
      {"straight down", AxisOptions::Both, 180, {0, -1}},
      {"170 degrees", AxisOptions::Both, 170, {0, -1}},
      {"100 degrees", AxisOptions::Both, 100, {1, 0}},
      // With one axis the angle doesn't matter: any part snaps to its sign.
      {"horizontal only, 10 degrees", AxisOptions::Horizontal, 10, {1, 0}},
      {"vertical only, 80 degrees", AxisOptions::Vertical, 80, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Joystick* stick = MakeStick();
    stick->SetAxisOptions(c.axes);
    stick->SetSnapX(true);
    stick->SetSnapY(true);
    world().Step();
    // The angle runs clockwise from up, so sine gives x and cosine gives y. At 30 degrees the 80
    // pixel drag is about {40, 69}, an input of {0.4, 0.69}, which snaps to {1, 1}.
    float a = c.degreesFromUp * engine::Mathf::Deg2Rad;
    PressAndDrag(Vector2(std::sin(a), std::cos(a)) * 80.0f);
    // Snapped values are exactly -1, 0 or 1, so they can be compared without a tolerance.
    EXPECT_EQ(stick->Direction(), c.direction);
    EXPECT_EQ(stick->HorizontalInput(), c.direction.x);
    EXPECT_EQ(stick->VerticalInput(), c.direction.y);
  }
}

TEST_F(JoystickTest, SnappingOnOneAxisLeavesTheOtherRaw) {
  Joystick* stick = MakeStick();
  stick->SetSnapY(true);
  world().Step();
  // The raw input is {0.3, 0.4}; only y has snapping on, so it becomes 1 while x keeps its 0.3.
  PressAndDrag({30, 40});
  EXPECT_NEAR(stick->HorizontalInput(), 0.3f, 1e-5f);
  EXPECT_EQ(stick->VerticalInput(), 1.0f);
}

TEST_F(JoystickTest, InputFollowsDragEventsNotFramesAndEndsAtTheRelease) {
  Joystick* stick = MakeStick();
  world().Step();
  finger.Press(kScreenCentre);
  // Frames pass with the finger down but still. Input raised per frame instead of per drag event
  // would show up in the list here.
  world().Step(5);
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  EXPECT_EQ(stick->Direction(), Vector2()) << "a press without movement leaves the direction at zero";
  finger.Move(kScreenCentre + Vector2(50, 0));
  world().Step(10);
  EXPECT_EQ(Count("input"), 1) << "a finger that holds still raises nothing";
  ExpectNear(stick->Direction(), {0.5f, 0});
  finger.Release();
  // No step follows the release, so the stop event and the return to zero must happen within the
  // release itself.
  EXPECT_EQ(events.back(), "stop");
  EXPECT_EQ(stick->Direction(), Vector2());
  EXPECT_EQ(handle->anchoredPosition(), Vector2());
}

TEST_F(JoystickTest, TheCanvasScaleFactorCountsInTheRadius) {
  // Half the reference size gives a scale factor of 0.5, and it is set before the canvas is built.
  // A radius taken in canvas units without the scale would turn the 50 pixel drag into 0.5 instead
  // of 1.
  engine::Screen::width = 540;
  engine::Screen::height = 960;
  Joystick* stick = MakeStick();
  world().Step();
  // The background is 200 canvas units, 100 pixels, wide: 50 pixels reach the rim.
  finger.Press({270, 480});
  finger.Move({270, 480 + 50});
  ExpectNear(stick->inputVector(), {0, 1});
}

TEST_F(JoystickTest, NegativeSettingsInTheSceneDataActAsTheirAbsoluteValues) {
  DynamicJoystick* stick = MakeStick<DynamicJoystick>();
  engine::JsonFieldReader().ReadInto(
      engine::Json::parse(
          R"({"handleRange": -0.5, "deadZone": -0.2, "moveThreshold": -2, "axisOptions": "Vertical"})"),
      *stick);
  world().Step();
  EXPECT_EQ(stick->handleRange(), 0.5f);
  EXPECT_EQ(stick->deadZone(), 0.2f);
  EXPECT_EQ(stick->moveThreshold(), 2.0f);
  EXPECT_EQ(stick->axisOptions(), AxisOptions::Vertical);
  // No step comes after the setters, so the absolute value must be visible at once and can't wait
  // for start-up code.
  stick->SetHandleRange(-3);
  stick->SetDeadZone(-0.1f);
  EXPECT_EQ(stick->handleRange(), 3.0f);
  EXPECT_EQ(stick->deadZone(), 0.1f);
}

TEST_F(JoystickTest, AJoystickOutsideACanvasSaysSo) {
  // This stick has no canvas above it and also no background or handle assigned, so both the
  // start-up and the drag run without them.
  auto* stick = world().Create("Stray")->AddComponent<Joystick>();
  world().Step();
  EXPECT_EQ(world().logs().Count(LogLevel::Error, "The Joystick is not placed inside a canvas"), 1);
  // The event is made by hand and passed straight to OnDrag, as there is no canvas to route a
  // finger press through.
  engine::PointerEventData e;
  e.position = kScreenCentre;
  stick->OnDrag(e);  // nothing to measure against, and no crash
  EXPECT_EQ(stick->inputVector(), Vector2());
}

// A press on world controls through the stick's surface taps them all and still starts input.
TEST_F(JoystickTest, APressOnWorldControlsTapsThemAndStillStarts) {
  struct Case {
    const char* name;
    bool floating;
  };
  for (const Case& c : {Case{"fixed", false}, Case{"floating", true}}) {
    SCOPED_TRACE(c.name);
    Fresh();
    Joystick* stick = c.floating ? MakeStick<FloatingJoystick>() : MakeStick();
    stick->worldUIMask = 1 << kWorldUILayer;
    inputtest::MainCamera();
    // The three boxes stand behind one another under the screen centre, at z 0, 1 and 2. The
    // middle one is on layer 9, outside the mask, so it must neither be tapped nor keep the press
    // from reaching b behind it.
    inputtest::TapCounter* a = inputtest::WorldControl("a", 0, kWorldUILayer);
    inputtest::TapCounter* b = inputtest::WorldControl("b", 2, kWorldUILayer);
    inputtest::TapCounter* off = inputtest::WorldControl("off", 1, kWorldUILayer + 1);
    world().Step();
    finger.Press(kScreenCentre);
    EXPECT_TRUE(stick->pressedOnWorldUI());
    EXPECT_EQ(a->taps, 1);
    EXPECT_EQ(b->taps, 1);
    EXPECT_EQ(off->taps, 0);
    EXPECT_EQ(events.front(), "start");
    if (c.floating) {
      EXPECT_FALSE(background->gameObject()->activeSelf()) << "no stick for a press meant for a button";
      // A floating stick normally raises input on the press as well, so a count of zero shows that
      // step was left out.
      EXPECT_EQ(Count("input"), 0);
    }
    finger.Release();
    EXPECT_EQ(events.back(), "stop");
    // Away from the controls the press is the stick's own.
    finger.Press({100, 300});
    // The flag is decided anew for each press, so the earlier hit on the controls does not carry
    // over.
    EXPECT_FALSE(stick->pressedOnWorldUI());
    EXPECT_EQ(a->taps, 1);
    if (c.floating) {
      EXPECT_TRUE(background->gameObject()->activeSelf());
    }
    finger.Release();
  }
}

// The stick is not shown for a press that went to a world control, so the drag that follows
// must not walk the player either.
TEST_F(JoystickTest, APressOnAWorldControlDrivesNothingUntilItsRelease) {
  struct Case {
    const char* name;
    // A factory instead of a ready stick, because Fresh destroys the world and the stick has to be
    // built after it.
    std::function<Joystick*()> make;
  };
  const Case cases[] = {
      {"floating", [this] { return MakeStick<FloatingJoystick>(); }},
      {"dynamic", [this] { return MakeStick<DynamicJoystick>(); }},
      {"variable floating",
       [this] {
         auto* v = MakeStick<VariableJoystick>();
         v->SetMode(JoystickType::Floating);
         return v;
       }},
      {"variable fixed", [this] { return MakeStick<VariableJoystick>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Joystick* stick = c.make();
    stick->worldUIMask = 1 << kWorldUILayer;
    inputtest::MainCamera();
    inputtest::WorldControl("button", 0, kWorldUILayer);
    world().Step();
    finger.Press(kScreenCentre);
    ASSERT_TRUE(stick->pressedOnWorldUI());
    // Two moves, so that both the first drag event and a following one are shown to be ignored.
    finger.Move(kScreenCentre + Vector2{60, 0});
    finger.Move(kScreenCentre + Vector2{90, 40});
    EXPECT_EQ(Count("input"), 0);
    ExpectNear(stick->Direction(), {0, 0}, "direction");
    ExpectNear(handle->anchoredPosition(), {0, 0}, "handle");
    finger.Release();
    // Start and stop still come as a pair, so a listener that waits for the stop is not left
    // hanging.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "stop"}));
    // The next press away from the control is the stick's own again.
    finger.Press({100, 300});
    finger.Move({160, 300});
    // The exact count is left open because some kinds of stick raise input on the press as well as
    // on the move.
    EXPECT_GT(Count("input"), 0);
    finger.Release();
  }
}

TEST_F(JoystickTest, FloatingStickAppearsUnderTheFingerAndHidesAtTheRelease) {
  struct Case {
    const char* name;
    Vector2 anchor;
  };
  // An anchored position is measured from the anchor, so the same finger point needs a different
  // value in each case. For {300, 500} on the 1080 x 1920 screen it is {300, 500} from the bottom
  // left, {-240, -460} from the middle and {-780, -1420} from the top right.
  const Case cases[] = {{"anchored bottom left", {0, 0}},
                        {"anchored in the middle", {0.5f, 0.5f}},
                        {"anchored top right", {1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    FloatingJoystick* stick = MakeStick<FloatingJoystick>(c.anchor);
    world().Step();
    EXPECT_FALSE(background->gameObject()->activeSelf());
    finger.Press({300, 500});
    EXPECT_TRUE(background->gameObject()->activeSelf());
    ExpectNear(OnScreen(background), {300, 500});
    EXPECT_EQ(events, (std::vector<std::string>{"start", "input"})) << "the press runs the drag step";
    // The base has just been centred on the finger, so the drag step measures no offset even
    // though it raises input.
    EXPECT_EQ(stick->Direction(), Vector2());
    finger.Move({300 + 40, 500});
    ExpectNear(stick->Direction(), {0.4f, 0});
    finger.Release();
    EXPECT_FALSE(background->gameObject()->activeSelf());
    EXPECT_EQ(stick->Direction(), Vector2());
  }
}

TEST_F(JoystickTest, ScreenToAnchoredPositionWithAnOffCentrePivot) {
  FloatingJoystick* stick = MakeStick<FloatingJoystick>({0.25f, 0.75f});
  auto* area = static_cast<RectTransform*>(stick->transform());
  // A pivot at the top left moves the origin of the area's local space there. A conversion that
  // assumed a centred pivot would miss by half the screen.
  area->SetPivot({0, 1});
  world().Step();
  // The anchor lies at {270, 1440}, so the result should be {430, -1240}. Applying it and reading
  // the screen position back tests the conversion without repeating its arithmetic here.
  Vector2 anchored = stick->ScreenToAnchoredPosition({700, 200});
  background->SetAnchoredPosition(anchored);
  ExpectNear(OnScreen(background), {700, 200});
}

TEST_F(JoystickTest, DynamicStickFollowsAFingerThatPullsBeyondTheThreshold) {
  DynamicJoystick* stick = MakeStick<DynamicJoystick>();
  world().Step();
  EXPECT_FALSE(background->gameObject()->activeSelf());
  finger.Press({300, 500});
  ExpectNear(OnScreen(background), {300, 500});
  // 1.5 radii out with a threshold of 1: the base comes half a radius after the finger.
  finger.Move({300 + 150, 500});
  ExpectNear(OnScreen(background), {350, 500});
  ExpectNear(stick->Direction(), {1, 0});
  finger.Move({300 + 130, 500});  // now inside the threshold of the moved base
  ExpectNear(OnScreen(background), {350, 500});
  // The finger is at 430 and the base at 350, which leaves 80 pixels or 0.8 of the radius. The
  // base is only pulled outward; it does not slide back when the finger returns.
  ExpectNear(stick->Direction(), {0.8f, 0});
  finger.Release();
  EXPECT_FALSE(background->gameObject()->activeSelf());
}

TEST_F(JoystickTest, VariableStickModes) {
  // The base sits 600 below the middle of the screen, at {540, 360}. Start-up has to remember this
  // as the fixed position, since the other modes move the base.
  VariableJoystick* stick = MakeStick<VariableJoystick>({0.5f, 0.5f}, {0, -600});
  world().Step();
  EXPECT_EQ(stick->fixedPosition(), Vector2(0, -600));
  EXPECT_TRUE(background->gameObject()->activeSelf()) << "fixed is the default";

  // Fixed: the base stays; the press itself already gives input.
  finger.Press({540 + 50, 360});
  ExpectNear(OnScreen(background), {540, 360});
  EXPECT_EQ(events, (std::vector<std::string>{"start", "input"}));
  ExpectNear(stick->Direction(), {0.5f, 0});
  finger.Release();
  EXPECT_TRUE(background->gameObject()->activeSelf());

  // The mode is changed at run time, and the base must hide at once without a step or a press.
  stick->SetMode(JoystickType::Floating);
  EXPECT_FALSE(background->gameObject()->activeSelf());
  finger.Press({300, 500});
  ExpectNear(OnScreen(background), {300, 500});
  finger.Move({300 + 150, 500});
  ExpectNear(OnScreen(background), {300, 500}, "a floating base does not follow");
  finger.Release();
  EXPECT_FALSE(background->gameObject()->activeSelf());

  stick->SetMode(JoystickType::Dynamic);
  finger.Press({300, 500});
  finger.Move({300 + 150, 500});
  ExpectNear(OnScreen(background), {350, 500});
  finger.Release();

  // The last dynamic drag left the base at {350, 500}. Returning to fixed mode must both show it
  // and put it back at the remembered position.
  stick->SetMode(JoystickType::Fixed);
  EXPECT_TRUE(background->gameObject()->activeSelf());
  EXPECT_EQ(background->anchoredPosition(), Vector2(0, -600));
}

TEST_F(JoystickTest, InputManagerInitNeedsAJoystick) {
  auto* manager = world().Create("Input")->AddComponent<JoystickInputManager>();
  try {
    manager->Init();
    // A non-fatal failure, so the check below the try block still runs.
    ADD_FAILURE() << "Init without a joystick did not fail";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Field \"Joystick\" is empty");
  }
  // Reading the direction must also work without a joystick, and gives zero.
  EXPECT_EQ(manager->GetDirection(), Vector2());
}

TEST_F(JoystickTest, InputManagerRelaysToItsListenersThenTheBus) {
  // An alias of the fixture's list. The manager's own listeners and the bus write into the same
  // place, which makes their relative order visible.
  std::vector<std::string>& seen = events;
  InputEventBus::Override(inputtest::RecordingBus(seen));
  Joystick* stick = MakeStick();
  stick->SetSnapX(true);
  // The clearing is done before Init, so whatever Init attaches to the stick stays in place.
  events.clear();  // the stick's own notifications are not what this test follows
  stick->onStartInput.Clear();
  stick->onInput.Clear();
  stick->onStopInput.Clear();
  auto* manager = world().Create("Input")->AddComponent<JoystickInputManager>();
  manager->joystick = stick;
  manager->worldUILayer = 1 << kWorldUILayer;
  manager->Init();
  EXPECT_EQ(stick->worldUIMask.value, 1 << kWorldUILayer);
  manager->AddStartInputListener(
      JoystickInputManager::Listener::Lambda([&seen] { seen.push_back("own start"); }));
  manager->AddInputListener(JoystickInputManager::Listener::Lambda([&seen] { seen.push_back("own input"); }));
  manager->AddStopInputListener(
      JoystickInputManager::Listener::Lambda([&seen] { seen.push_back("own stop"); }));
  world().Step();

  PressAndDrag({30, 40});
  // The motor reads the snapped direction, not the raw input.
  EXPECT_EQ(manager->GetDirection().x, 1.0f);
  // Only x snaps, from 0.3 to 1; y stays at its raw 0.4.
  EXPECT_NEAR(manager->GetDirection().y, 0.4f, 1e-5f);
  finger.Release();
  // For each of the three events the manager's own listener comes first and the bus second.
  EXPECT_EQ(seen, (std::vector<std::string>{"own start", "onStartInput", "own input", "onInput", "own stop",
                                            "onStopInput"}));
}

}  // namespace
