/*
 * Follows the priorities and lenses that CamerasHandler sets while it shows an object or one of
 * its fixed cameras. The fixture wires a director to five cameras; the tests call it, step the
 * world frame by frame and read the cameras back. The waits of a shot run on real time and its
 * lens tweens on the game clock, so two tests stop the game clock to tell them apart. Record()
 * turns a stepped run into the time at which each stage was first seen. The last test uses the
 * director of a loaded scene instead of the fixture's.
 */
#include "game/framework/CamerasHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

using engine::VirtualCamera;

namespace {

constexpr float kPlayerFov = 40.0f;

// The shop's director with its five cameras: the player's at priority 10, the rest at rest
// (9), a hidden caption and a target to show.
class CamerasHandlerTest : public ::testing::Test {
 public:
  // The fixture's members are public because the free function Record() reads the cameras and the
  // caption through it.
  CamerasHandlerTest() {
    director = world.Create("Cameras")->AddComponent<CamerasHandler>();
    player = Camera("Player", 10);
    player->SetFieldOfView(kPlayerFov);
    entrance = Camera("Entrance", 9);
    cash = Camera("Cash", 9);
    upgrades = Camera("Upgrades", 9);
    changable = Camera("Changable", 9);
    director->_playerCamera = player;
    director->_shopEntranceCamera = entrance;
    director->_cashMachineCamera = cash;
    director->_upgradesCamera = upgrades;
    director->_changableCamera = changable;
    caption = world.Create("GiftBoxText");
    caption->SetActive(false);
    director->_gifBoxText = caption;
    target = world.Create("NextZone")->transform();
    target->SetPosition({5, 0, 5});
    // One frame lets the director start up; the first test reads CamerasHandler::Instance without
    // stepping again.
    world.Step();
  }
  VirtualCamera* Camera(const std::string& name, int priority) {
    auto* c = world.Create(name)->AddComponent<VirtualCamera>();
    c->SetPriority(priority);
    return c;
  }
  // Real time, so it keeps advancing while timeScale is 0.
  double Now() const { return engine::Time::realtimeSinceStartupAsDouble; }

  engine::testing::World world;
  CamerasHandler* director = nullptr;
  VirtualCamera *player = nullptr, *entrance = nullptr, *cash = nullptr, *upgrades = nullptr,
                *changable = nullptr;
  engine::GameObject* caption = nullptr;
  engine::Transform* target = nullptr;
};

// When each step of a shot first showed, in real seconds from the call.
struct Timeline {
  // An empty slot means that the stage was not seen during the recording.
  std::optional<double> captionOn, playerWidening, shotLive, shotZoomed, shotOver, captionOff;
};

// Steps the world for the given time and notes when each stage first held. Times are taken after a
// step, so a stage can show up to a frame late.
Timeline Record(CamerasHandlerTest& t, engine::testing::World& world, double start, float seconds,
                float zoom) {
  Timeline tl;
  // Fills a slot once and ignores later frames in which the condition still holds.
  auto mark = [&](std::optional<double>& slot, bool now) {
    if (now && !slot) slot = t.Now() - start;
  };
  // Assumes 60 frames a second: 4 s gives 240 steps.
  int frames = static_cast<int>(seconds * 60.0f);
  for (int i = 0; i < frames; ++i) {
    world.Step();
    mark(tl.captionOn, t.caption->activeSelf());
    mark(tl.playerWidening, engine::Tween::IsTweening(t.player));
    mark(tl.shotLive, t.changable->priority() == 12);
    // The stages that follow the start of the shot wait for shotLive. The changeable camera
    // already rests at priority 9 and may still have the zoomed lens from an earlier shot, so
    // without the guard both could be marked in the first frame.
    mark(tl.shotZoomed, tl.shotLive && std::abs(t.changable->fieldOfView - zoom) < 1e-3f);
    mark(tl.shotOver, tl.shotLive && t.changable->priority() == 9);
    // The caption starts hidden, so being off counts only after it has been on.
    mark(tl.captionOff, tl.captionOn && !t.caption->activeSelf());
  }
  return tl;
}

TEST_F(CamerasHandlerTest, StartPublishesTheFirstDirectorOnly) {
  EXPECT_EQ(CamerasHandler::Instance.get(), director);
  engine::GameObject* second = world.Create("SecondCameras");
  second->AddComponent<CamerasHandler>();
  // Two frames give the second director time to start and to be removed. Its whole object goes,
  // not just the component, so Find returns null.
  world.Step(2);
  EXPECT_EQ(CamerasHandler::Instance.get(), director);
  EXPECT_EQ(engine::GameObject::Find("SecondCameras"), nullptr);
}

TEST_F(CamerasHandlerTest, AGiftBoxShotRunsInRealTime) {
  struct Case {
    const char* name;
    float timeScale;
  };
  // Both cases use the same director one after the other, so the second also shows that the first
  // shot left nothing behind.
  for (const Case& c : {Case{"normal clock", 1.0f}, Case{"game paused", 0.0f}}) {
    SCOPED_TRACE(c.name);
    engine::Time::timeScale = c.timeScale;
    double start = Now();
    // The expected schedule from the call: the caption after the 0.4 s wait, the shot live half a
    // second later at 0.9, the one-second zoom from 1.4 to 2.4, and the end at 3.4, when the
    // caption goes off as well. The times are the same with the game paused, except that the zoom
    // then gets nowhere.
    director->ShowObject(0.4f, target, 50, true, 2);
    Timeline tl = Record(*this, world, start, 4.0f, 50);
    // One frame of tolerance, as stages are seen at frame ends, plus a little for rounding.
    const double frame = 1.0 / 60.0 + 1e-6;
    // Stops the test here if a stage is missing, because the lines below read the optionals
    // without checking them.
    ASSERT_TRUE(tl.captionOn && tl.shotLive && tl.shotOver && tl.captionOff);
    EXPECT_NEAR(*tl.captionOn, 0.4, frame);
    EXPECT_NEAR(*tl.shotLive, 0.9, frame);
    EXPECT_NEAR(*tl.shotOver, 3.4, frame);
    EXPECT_NEAR(*tl.captionOff, 3.4, frame);
    if (c.timeScale > 0) {
      ASSERT_TRUE(tl.shotZoomed);
      EXPECT_NEAR(*tl.shotZoomed, 2.4, 2 * frame) << "the zoom takes a second";
    } else {
      EXPECT_FALSE(tl.shotZoomed) << "the lens tweens run on the game clock";
    }
    EXPECT_EQ(changable->follow.get(), target);
    EXPECT_EQ(changable->transform()->parent(), director->transform());
    EXPECT_EQ(player->fieldOfView, kPlayerFov);
    EXPECT_EQ(player->priority(), 10);
    // Nothing left running can move the player's lens off again once the clock goes on.
    engine::Time::timeScale = 1;
    world.RunFor(1.5f);
    EXPECT_EQ(player->fieldOfView, kPlayerFov);
  }
}

TEST_F(CamerasHandlerTest, TheLensesDuringAShot) {
  director->ShowObject(0, target, 30, false, 2);
  EXPECT_FALSE(engine::Tween::IsTweening(player)) << "a wait of 0 s still yields once";
  world.Step();
  EXPECT_TRUE(engine::Tween::IsTweening(player));
  // Just short of half a second into the widening, the player's lens lies between its own 40 and
  // the goal of 70.
  world.RunFor(0.45f);
  EXPECT_GT(player->fieldOfView, kPlayerFov);
  EXPECT_LT(player->fieldOfView, 70.0f);
  // Brings the shot past its half-second mark, where the changeable camera goes live.
  world.RunFor(0.1f);
  // The changeable camera takes over at the lens the player camera is widening to.
  EXPECT_EQ(changable->priority(), 12);
  EXPECT_NEAR(changable->fieldOfView, 70.0f, 1e-4f);
  // About 1.6 s in, the widening is over and the zoom from 70 to 30, which starts at about 1 s, is
  // still on its way.
  world.RunFor(1.0f);
  EXPECT_NEAR(player->fieldOfView, 70.0f, 1e-4f);
  EXPECT_LT(changable->fieldOfView, 70.0f);
  EXPECT_GT(changable->fieldOfView, 30.0f);
  // Now past 2 s, so the zoom has ended; the shot itself lasts until about 3 s.
  world.RunFor(0.6f);
  EXPECT_NEAR(changable->fieldOfView, 30.0f, 1e-4f);
  world.RunFor(1.0f);
  EXPECT_EQ(changable->priority(), 9);
  EXPECT_EQ(player->fieldOfView, kPlayerFov);
}

TEST_F(CamerasHandlerTest, TheLensTweensStartFromTheShotsOwnValues) {
  // Something else moves both lenses while the shot waits: the player camera still widens
  // from the lens it had at the call, the changeable one still zooms in from 70.
  director->ShowObject(1.0f, target, 30, false, 2);
  world.RunFor(0.5f);
  player->SetFieldOfView(60);
  // At 1.1 s the widening has run for about 0.1 s. From 40 the lens is still below 50, while a
  // tween starting at 60 would already be above it.
  world.RunFor(0.6f);
  EXPECT_GT(player->fieldOfView, kPlayerFov);
  EXPECT_LT(player->fieldOfView, 50.0f) << "widening from the origin, not from 60";
  world.RunFor(0.8f);
  ASSERT_EQ(changable->priority(), 12);
  // Set at 1.9 s, when the camera is live but its zoom, due at 2 s, has not begun. At 2.1 s a zoom
  // from 70 to 30 is still above 50; one from 20 would stay below 30.
  changable->SetFieldOfView(20);
  world.RunFor(0.2f);
  EXPECT_LT(changable->fieldOfView, 70.0f);
  EXPECT_GT(changable->fieldOfView, 50.0f) << "zooming in from 70, not from 20";
}

TEST_F(CamerasHandlerTest, AShotRestoresTheLensItStartedFromAndLeavesTheCaptionAlone) {
  // Differs from the fixture's 40, so the final check shows that the lens at the time of the call
  // comes back and not a fixed value.
  player->SetFieldOfView(55);
  caption->SetActive(true);
  director->ShowObject(0.4f, target, 30, false, 2);
  world.RunFor(1.5f);
  caption->SetActive(false);
  world.RunFor(1.5f);
  // Switched on at 3.0 s, before the shot ends at 3.4 s. If a shot without a caption still hid it
  // at its end, the last check would find it off.
  caption->SetActive(true);
  world.RunFor(1.0f);
  EXPECT_EQ(changable->priority(), 9);
  EXPECT_EQ(player->fieldOfView, 55.0f);
  EXPECT_TRUE(caption->activeSelf());
}

TEST_F(CamerasHandlerTest, ShowcaseCameras) {
  struct Case {
    const char* name;
    std::function<void()> show, hide;
    VirtualCamera* camera;
  };
  // A lambda cannot capture a member by name, so the cases capture this local copy of the pointer.
  CamerasHandler* d = director;
  const Case cases[] = {
      {"shop entrance", [d] { d->ShowShopEntrance(); }, [d] { d->HideShopEntrance(); }, entrance},
      {"cash machine", [d] { d->ShowCashMachineCamera(); }, [d] { d->HideCashMachineCamera(); }, cash},
      {"upgrades", [d] { d->ShowUpgradesCamera(); }, [d] { d->HideUpgradesCamera(); }, upgrades},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    // At 11 the camera ranks above the player's 10, and at 9 it drops below again, so the player's
    // priority need not change. No frame passes in the loop, so the shop entrance's own timed hide
    // does not interfere.
    EXPECT_EQ(c.camera->priority(), 11);
    c.hide();
    EXPECT_EQ(c.camera->priority(), 9);
    EXPECT_EQ(player->priority(), 10);
  }
}

TEST_F(CamerasHandlerTest, ShopEntranceHidesTwoRealSecondsAfterEachCall) {
  // With the game clock stopped, a hide that waited on game time would not come at all.
  engine::Time::timeScale = 0;
  double start = Now();
  director->ShowShopEntrance();
  world.RunFor(1.0f);
  director->ShowShopEntrance();
  std::optional<double> lowered;
  // The calls come at 0 s and 1 s, so their hides are due at 2 s and 3 s. Watching until 2.5 s
  // sees the first and stops short of the second.
  while (Now() - start < 2.5) {
    world.Step();
    if (!lowered && entrance->priority() == 9) lowered = Now() - start;
  }
  ASSERT_TRUE(lowered);
  EXPECT_NEAR(*lowered, 2.0, 1.0 / 60.0 + 1e-6) << "the first call's hide comes first";
  // The second call's hide is still pending.
  entrance->SetPriority(11);
  // Runs to about 3.1 s, past the second hide, which must lower the priority raised by hand just
  // above.
  world.RunFor(0.6f);
  EXPECT_EQ(entrance->priority(), 9);
}

TEST_F(CamerasHandlerTest, MissingCamerasAreNamed) {
  director->_changableCamera = nullptr;
  director->_cashMachineCamera = nullptr;
  director->ShowObject(0, target, 30, false, 1);
  director->ShowCashMachineCamera();
  EXPECT_EQ(world.logs().Count(engine::LogLevel::Error, "CamerasHandler: _changableCamera is not set"), 1);
  EXPECT_EQ(world.logs().Count(engine::LogLevel::Error, "CamerasHandler: _cashMachineCamera is not set"), 1);
  // Gives a shot that had started in spite of the missing camera time to move the player's lens.
  world.RunFor(2);
  EXPECT_EQ(player->fieldOfView, kPlayerFov);
}

// The shop scene's own cameras: a shot of the gift-box kind frames its target from outside,
// with the caption up while it shows.
TEST(ShopCameraShotTest, TheChangeableCameraLooksAtItsTargetFromAboveAndInFront) {
  engine::testing::World world;
  ASSERT_NE(engine::SceneManager::LoadScene(0), nullptr);
  // The scene gets 4 s to come up before its director is looked for.
  world.RunFor(4.0f);
  ASSERT_TRUE(CamerasHandler::Instance);
  CamerasHandler* director = CamerasHandler::Instance.get();
  engine::Transform* target = engine::GameObject::Create("Target")->transform();
  target->SetPosition({6, 0, 4});
  // Without a wait the shot is live from 0.5 s and lasts until about 4 s, so the checks after 3 s
  // fall inside it, with the blend finished at about 2.5 s.
  director->ShowObject(0, target, 50, true, 3);
  world.RunFor(3.0f);  // through the 2 s blend onto the shot

  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 eye = camera->transform()->position();
  const engine::Vector3 toTarget = target->position() - eye;
  EXPECT_GT(toTarget.magnitude(), 8.0f) << "the camera stands off its target";
  EXPECT_GT(eye.y, target->position().y + 5.0f) << "above it";
  EXPECT_LT(eye.z, target->position().z) << "in front of it";
  // Both vectors have length 1, so the dot product is the cosine of the angle between them.
  // Staying above cos 5°, about 0.996, means that the view is less than 5 degrees off the target.
  const float cosine = engine::Vector3::Dot(camera->transform()->forward(), toTarget.normalized());
  EXPECT_GT(cosine, std::cos(5.0f * engine::Mathf::Deg2Rad)) << "and looks at it";

  engine::GameObject* caption = director->_gifBoxText.get();
  ASSERT_NE(caption, nullptr);
  EXPECT_TRUE(caption->activeInHierarchy());
  auto* text = caption->GetComponentInChildren<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->text().empty());
}

}  // namespace
