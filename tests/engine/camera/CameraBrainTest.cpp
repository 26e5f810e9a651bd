/*
 * Steps a camera brain through changes in which virtual camera wins, and checks the real camera's
 * position and field of view on the way. The fixture puts the camera and its brain on one object,
 * and Shot() adds the competing views. A frame lasts 0.1 s and a blend 1 s, so once a blend has
 * begun each step is a tenth of it, and the step counts in the tests are points in blend time.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

struct BrainFixture : ::testing::Test {
  engine::testing::World world{0.1f};
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;

  BrainFixture() {
    GameObject* go = world.Create("Main Camera");
    camera = go->AddComponent<Camera>();
    brain = go->AddComponent<CameraBrain>();
    brain->defaultBlend = 1.0f;
  }
  VirtualCamera* Shot(const char* name, Vector3 pos, int priority, float fov) {
    GameObject* go = world.Create(name);
    go->transform()->SetPosition(pos);
    auto* v = go->AddComponent<VirtualCamera>();
    v->SetPriority(priority);
    v->fieldOfView = fov;
    return v;
  }
  Vector3 at() const { return camera->transform()->position(); }
};

TEST_F(BrainFixture, SwitchesToARaisedCameraWithAnEasedBlendAndBack) {
  VirtualCamera* player = Shot("player", {0, 10, 0}, 10, 40);
  VirtualCamera* show = Shot("show", {10, 10, 0}, 9, 70);
  world.Step();
  EXPECT_EQ(brain->activeVirtualCamera(), player);
  EXPECT_EQ(at(), Vector3(0, 10, 0));  // the first shot is a cut
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);

  show->SetPriority(11);
  world.Step();  // the blend begins from where the view is
  EXPECT_EQ(brain->activeVirtualCamera(), show);
  EXPECT_TRUE(brain->isBlending());
  EXPECT_NEAR(at().x, 0.0f, 1e-4f);
  world.Step();  // 10% of the way in time: eased, so well under 10% of the way in space
  EXPECT_GT(at().x, 0.0f);
  EXPECT_LT(at().x, 0.5f);
  // The step that began the blend took no time off it, so 1 + 4 steps make 0.5 s. The easing is
  // symmetric, which puts the view exactly half way: x at 5 of 10, field of view at 40 + 30 / 2 =
  // 55.
  world.Step(4);  // half time: half way
  EXPECT_NEAR(at().x, 5.0f, 1e-3f);
  EXPECT_NEAR(camera->fieldOfView, 55.0f, 1e-3f);
  world.Step(5);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_EQ(at(), Vector3(10, 10, 0));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 70.0f);

  show->SetPriority(9);
  // One step to begin, ten to blend and one to spare.
  world.Step(12);
  EXPECT_EQ(brain->activeVirtualCamera(), player);
  EXPECT_EQ(at(), Vector3(0, 10, 0));
}

TEST_F(BrainFixture, TiesGoToTheCameraRaisedOrEnabledLast) {
  VirtualCamera* a = Shot("a", {1, 0, 0}, 10, 60);
  VirtualCamera* b = Shot("b", {2, 0, 0}, 10, 60);
  world.Step();
  // b was enabled after a, which decides between equal priorities.
  EXPECT_EQ(brain->activeVirtualCamera(), b);
  a->SetPriority(11);
  a->SetPriority(10);  // raised again, to the same priority as b
  world.Step();
  EXPECT_EQ(brain->activeVirtualCamera(), a);
  // Coming back counts as the newest arrival, so b wins the tie again with its priority untouched.
  b->SetEnabled(false);
  b->SetEnabled(true);
  world.Step();
  EXPECT_EQ(brain->activeVirtualCamera(), b);
  b->gameObject()->SetActive(false);
  world.Step();
  EXPECT_EQ(brain->activeVirtualCamera(), a);
}

TEST_F(BrainFixture, FollowsItsTargetWithTheOffsetAndBlendsFromMidBlend) {
  GameObject* target = world.Create("target");
  target->transform()->SetPosition({5, 0, 5});
  VirtualCamera* follow = Shot("follow", {}, 10, 60);
  follow->SetFollow(target->transform());
  follow->followOffset = {0, 8, -6};
  world.Step();
  // Target plus offset: (5, 0, 5) + (0, 8, -6).
  EXPECT_EQ(at(), Vector3(5, 8, -1));
  target->transform()->SetPosition({6, 0, 5});
  world.Step();
  EXPECT_EQ(at(), Vector3(6, 8, -1));

  VirtualCamera* other = Shot("other", {20, 8, 0}, 12, 60);
  world.Step(6);  // half way to the other shot
  float midX = at().x;
  other->SetPriority(1);  // back before the blend ends: no jump
  // The new blend starts from the view as it is now, about x = 13 between 6 and 20, and its first
  // step doesn't move yet. A cut would land on 6.
  world.Step();
  EXPECT_NEAR(at().x, midX, 1e-3f);
  world.Step(11);
  EXPECT_EQ(at(), Vector3(6, 8, -1));
}

}  // namespace
