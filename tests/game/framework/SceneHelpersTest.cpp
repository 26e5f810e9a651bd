/*
 * Tests small scene helpers: a delayed call, a timed image fill, a billboard and a draggable
 * handle. The first two are coroutines started on a bare component, and the tests step the world
 * to see when their callbacks fire. The delayed call runs on real time and the fill on the game
 * clock, so stopping the clock tells them apart.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/BillboardFX.h"
#include "game/framework/DelayedCall.h"
#include "game/framework/DraggableObject.h"
#include "game/framework/ImageFillTimer.h"

namespace {

// Has no behaviour of its own; it is there because a coroutine needs a component to run on.
class Runner : public engine::Behaviour {};

class SceneHelpersTest : public ::testing::Test {
 protected:
  SceneHelpersTest() { runner = world.Create("Runner")->AddComponent<Runner>(); }
  engine::testing::World world;
  Runner* runner = nullptr;
};

TEST_F(SceneHelpersTest, DelayedCallOfZeroRunsOnTheNextFrame) {
  int calls = 0;
  runner->StartCoroutine(DelayedCall().InvokeAfterRealtime([&] { ++calls; }, 0.0f));
  EXPECT_EQ(calls, 0);
  world.Step();
  EXPECT_EQ(calls, 1);
  // More frames must not fire the callback again.
  world.Step(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(SceneHelpersTest, StoppedGameClockDoesNotDelayACallButStopsAFill) {
  engine::Time::timeScale = 0.0f;
  int calls = 0, filled = 0;
  auto* image = world.Create("Bar")->AddComponent<engine::Image>();
  runner->StartCoroutine(DelayedCall().InvokeAfterRealtime([&] { ++calls; }, 0.5f));
  runner->StartCoroutine(ImageFillTimer().FillOverTime(image, 0.5f, [&] { ++filled; }));
  world.RunFor(1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(filled, 0);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
  engine::Time::timeScale = 1.0f;
  world.RunFor(0.25f);
  // 0.25 s of a 0.5 s fill is one half; the tolerance allows for whole frame steps. Another 0.3 s
  // passes the end, where the callback fires and the image is emptied again.
  EXPECT_NEAR(image->fillAmount(), 0.5f, 0.05f);
  world.RunFor(0.3f);
  EXPECT_EQ(filled, 1);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(SceneHelpersTest, FillOfZeroEmptiesAndActsAtOnce) {
  auto* image = world.Create("Bar")->AddComponent<engine::Image>();
  image->SetFillAmount(0.7f);
  int filled = 0;
  runner->StartCoroutine(ImageFillTimer().FillOverTime(image, 0.0f, [&] { ++filled; }));
  // There is no Step before this check: a fill of zero finishes inside StartCoroutine, unlike a
  // delayed call of zero, which waits for a frame.
  EXPECT_EQ(filled, 1);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(SceneHelpersTest, FillEndsTogetherWithItsComponent) {
  auto* image = world.Create("Bar")->AddComponent<engine::Image>();
  int filled = 0;
  runner->StartCoroutine(ImageFillTimer().FillOverTime(image, 0.5f, [&] { ++filled; }));
  world.Step();
  // The image lives on another object and stays active. Stopping the runner alone ends the fill,
  // and the callback never fires.
  runner->gameObject()->SetActive(false);
  world.RunFor(1.0f);
  EXPECT_EQ(filled, 0);
}

TEST_F(SceneHelpersTest, BillboardLooksTheWayTheCameraLooks) {
  auto* camObject = world.Create("Camera");
  camObject->AddComponent<engine::Camera>();
  camObject->transform()->SetPosition({0, 10, -10});
  camObject->transform()->SetRotation(engine::Quaternion::Euler(45, 30, 0));
  auto* board = world.Create("Board");
  // Placed off the camera's line of sight, so a board turned along the line between itself and the
  // camera would fail. It has to copy the camera's forward direction.
  board->transform()->SetPosition({5, 0, 3});
  board->AddComponent<BillboardFX>();
  world.Step();
  engine::Vector3 f = board->transform()->forward(), c = camObject->transform()->forward();
  EXPECT_NEAR(f.x, c.x, 1e-4f);
  EXPECT_NEAR(f.y, c.y, 1e-4f);
  EXPECT_NEAR(f.z, c.z, 1e-4f);
}

TEST_F(SceneHelpersTest, DragMovesByScreenUnitsAndDimsWhileHeld) {
  auto* go = world.Create("Handle");
  auto* rect = go->ReplaceTransform<engine::RectTransform>();
  // A scale of 3 would show up in the result if the drag took it into account; the two deltas
  // still add up to 60 + 40 = 100.
  rect->SetLocalScale({3, 3, 3});
  auto* group = go->AddComponent<engine::CanvasGroup>();
  auto* drag = go->AddComponent<DraggableObject>();
  drag->canvasGroup.Reset(group);
  world.Step();
  engine::PointerEventData e;
  drag->OnPointerDown(e);
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  e.delta = {60, 0};
  drag->OnDrag(e);
  e.delta = {40, 0};
  drag->OnDrag(e);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 100.0f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.0f);
  drag->OnPointerUp(e);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

}  // namespace
