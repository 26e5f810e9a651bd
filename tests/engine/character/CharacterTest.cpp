/*
 * Walks a third-person character over a box floor and checks its speed, facing, collisions, jumps
 * and triggers. The fixture builds the floor and the avatar; a test then writes to CharacterInput,
 * lets the world run and reads the avatar's transform. Input stays as it was set until the test
 * changes it, so a direction or a held jump acts throughout the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Counts entries, not frames spent inside. It sits on the same object as the trigger's collider.
struct Seen : Behaviour {
  int enters = 0;
  void OnTriggerEnter(Collider*) override { ++enters; }
};

struct CharacterFixture : ::testing::Test {
  engine::testing::World world;
  GameObject* avatar = nullptr;
  CharacterInput* input = nullptr;
  ThirdPersonController* motor = nullptr;

  CharacterFixture() {
    // The box is 1 thick and centred at -0.5, so its top lies at y = 0 and the avatar's y reads
    // directly as its height above the floor.
    Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    avatar = world.Create("player");
    auto* cc = avatar->AddComponent<CharacterController>();
    cc->center = {0, 1, 0};  // the transform stands at the feet
    cc->radius = 0.3f;
    input = avatar->AddComponent<CharacterInput>();
    motor = avatar->AddComponent<ThirdPersonController>();
    motor->moveSpeed = 4.0f;
  }
  GameObject* Box(const char* name, Vector3 pos, Vector3 size) {
    GameObject* go = world.Create(name);
    go->transform()->SetPosition(pos);
    go->AddComponent<BoxCollider>()->size = size;
    return go;
  }
  Vector3 at() const { return avatar->transform()->position(); }
};

TEST_F(CharacterFixture, WalksAtItsSpeedRelativeToTheViewAndTurnsThatWay) {
  GameObject* cam = world.Create("cam");
  cam->AddComponent<Camera>();
  // The 30 degrees of downward tilt must not cost any walking speed: the test expects the full 4
  // units a second along x.
  cam->transform()->SetEulerAngles({30, 90, 0});  // looking along +x
  world.Step(10);
  input->move = {0, 1};  // "up" on the stick: away from the view
  world.RunFor(1.0f);
  // The first second is left for speeding up and turning; only the next one is measured.
  Vector3 before = at();
  world.RunFor(1.0f);
  Vector3 moved = at() - before;
  EXPECT_NEAR(moved.x, 4.0f, 0.1f);
  EXPECT_NEAR(moved.z, 0.0f, 0.05f);
  EXPECT_NEAR(at().y, 0.0f, 0.05f);
  EXPECT_GT(Vector3::Dot(avatar->transform()->forward(), Vector3::right()), 0.99f);

  input->move = {-1, 0};  // left of the view: +z
  world.RunFor(1.0f);
  EXPECT_GT(Vector3::Dot(avatar->transform()->forward(), Vector3::forward()), 0.99f);
  input->move = {};
  world.RunFor(0.5f);
  Vector3 still = at();
  world.RunFor(0.5f);
  EXPECT_LT(Vector3::Distance(at(), still), 1e-3f);
}

TEST_F(CharacterFixture, StopsAtAWallAndSlidesAlongIt) {
  Box("wall", {3, 1, 0}, {1, 2, 10});
  world.Step(10);
  input->move = {1, 0};  // no camera: world axes
  world.RunFor(3.0f);
  // The wall is 1 wide around x = 3, so its near face is at 2.5, and the character's radius keeps
  // its centre 0.3 short of that.
  EXPECT_NEAR(at().x, 2.5f - 0.3f, 0.02f);
  EXPECT_NEAR(at().y, 0.0f, 0.05f);
  // Pushing diagonally into it slides along it.
  input->move = {1, 1};
  // A speed of 4 on the diagonal is about 2.8 along z, so covering more than 2 in a second shows
  // that the wall takes away little but the x part.
  float z0 = at().z;
  world.RunFor(1.0f);
  EXPECT_NEAR(at().x, 2.2f, 0.02f);
  EXPECT_GT(at().z - z0, 2.0f);
}

TEST_F(CharacterFixture, FallsUnderGravityAndJumpsWhileJumpIsHeld) {
  avatar->transform()->SetPosition({0, 3, 0});
  world.RunFor(2.0f);
  EXPECT_NEAR(at().y, 0.0f, 0.05f);
  EXPECT_TRUE(avatar->GetComponent<CharacterController>()->isGrounded());

  input->jump = true;
  float peak = 0.0f;
  int landings = 0;
  bool wasUp = false;
  for (int i = 0; i < 180; ++i) {
    world.Step();
    peak = std::max(peak, at().y);
    // The margin keeps small contact offsets from counting as flight. A landing is the first frame
    // back under it after one above.
    bool up = at().y > 0.05f;
    if (wasUp && !up) ++landings;
    wasUp = up;
  }
  EXPECT_NEAR(peak, motor->jumpHeight, 0.1f);
  EXPECT_GE(landings, 2) << "keeps jumping while the input is held";

  input->jump = false;
  // Jump may be released in mid-air, so the last jump gets time to end before the height is read.
  world.RunFor(1.5f);
  float y = at().y;
  world.RunFor(1.0f);
  EXPECT_NEAR(y, 0.0f, 0.05f);
  EXPECT_NEAR(at().y, 0.0f, 0.05f);
}

TEST_F(CharacterFixture, SetsOffTriggersItWalksInto) {
  GameObject* zone = Box("zone", {3, 1, 0}, {2, 2, 2});
  zone->GetComponent<Collider>()->isTrigger = true;
  auto* seen = zone->AddComponent<Seen>();
  world.Step(5);
  input->move = {1, 0};
  world.RunFor(3.0f);
  EXPECT_EQ(seen->enters, 1);
  // The zone spans x from 2 to 4, so the character has gone in and out again, with a single enter
  // for all the frames between.
  EXPECT_GT(at().x, 5.0f) << "a trigger doesn't stop the character";
}

}  // namespace
