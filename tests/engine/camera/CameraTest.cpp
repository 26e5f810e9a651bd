#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

TEST(CameraTest, ProjectsIntoScreenAndBackAlongItsRays) {
  engine::testing::World world;
  GameObject* go = world.Create("cam");
  go->transform()->SetPosition({0, 10, -10});
  go->transform()->SetEulerAngles({45, 0, 0});
  auto* cam = go->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), cam);

  // The point straight ahead lands in the middle of the screen.
  Vector3 ahead = go->transform()->position() + go->transform()->forward() * 5.0f;
  Vector3 s = cam->WorldToScreenPoint(ahead);
  EXPECT_NEAR(s.x, Screen::width / 2.0f, 0.01f);
  EXPECT_NEAR(s.y, Screen::height / 2.0f, 0.01f);
  EXPECT_NEAR(s.z, 5.0f, 1e-3f);

  // Round trip of an off-centre point, and the ray through its screen point passes it.
  Vector3 p{2, 0, 3};
  Vector3 sp = cam->WorldToScreenPoint(p);
  Vector3 back = cam->ScreenToWorldPoint(sp);
  EXPECT_NEAR(Vector3::Distance(back, p), 0.0f, 1e-3f);
  Ray ray = cam->ScreenPointToRay({sp.x, sp.y});
  Vector3 onRay = ray.GetPoint(Vector3::Distance(ray.origin, p));
  EXPECT_NEAR(Vector3::Distance(onRay, p), 0.0f, 1e-2f);
  EXPECT_GT(sp.y, 0.0f);

  cam->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
