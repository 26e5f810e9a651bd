#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(QuaternionTest, LeftHandedYawAndPitchAndEulerRoundTrip) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
  struct Case {
    Vector3 e;
  } cases[] = {{{10, 20, 30}}, {{0, 270, 0}}, {{350, 45, 5}}, {{30, 0, 200}}};
  for (auto& c : cases) ExpectNear(Quaternion::Euler(c.e).eulerAngles(), c.e, 1e-2f);
  ExpectNear(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
}

TEST(TransformTest, WorldPoseThroughParentsAndReparenting) {
  engine::testing::World world;
  GameObject* parent = world.Create("p");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->transform()->SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("c", parent->transform());
  child->transform()->SetLocalPosition({0, 0, 1});
  ExpectNear(child->transform()->position(), {12, 0, 0});
  ExpectNear(child->transform()->forward(), Vector3::right());

  // Keeping the world pose.
  child->transform()->SetParent(nullptr, true);
  ExpectNear(child->transform()->position(), {12, 0, 0});
  ExpectNear(child->transform()->localScale(), {2, 2, 2});
  // Keeping the local pose.
  child->transform()->SetParent(parent->transform(), false);
  ExpectNear(child->transform()->localPosition(), {12, 0, 0});
  EXPECT_EQ(parent->transform()->Find("c"), child->transform());
  EXPECT_EQ(parent->scene()->rootCount(), 1);
}

}  // namespace
