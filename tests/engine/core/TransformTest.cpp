/*
 * Checks the rotation conventions of Quaternion and the world poses that Transform derives from
 * its parent chain. Fixed examples are compared within a tolerance. The last test instead
 * recomputes the leaf's pose from local values after each change and compares the two without one,
 * so a stale remembered pose shows up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Compares each component by itself, so eps bounds the error per axis and not the distance between
// the points.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// With z forward, x right and y up, a positive yaw turns forward to the right, a positive pitch
// turns it down, and a positive roll lifts right to up.
TEST(QuaternionTest, LeftHandedYawAndPitchAndEulerRoundTrip) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
  // The angles lie between 0 and 360 because they are compared as plain numbers: 350 must come
  // back as 350, although -10 is the same turn.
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
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0), then moved by (10,
  // 0, 0) to (12, 0, 0).
  ExpectNear(child->transform()->position(), {12, 0, 0});
  ExpectNear(child->transform()->forward(), Vector3::right());

  // Keeping the world pose.
  child->transform()->SetParent(nullptr, true);
  ExpectNear(child->transform()->position(), {12, 0, 0});
  // Without a parent, the scale of 2 it used to inherit has to become its own.
  ExpectNear(child->transform()->localScale(), {2, 2, 2});
  // Keeping the local pose.
  child->transform()->SetParent(parent->transform(), false);
  // The numbers that were its world position as a root are now read in the parent's space, so the
  // child does move in the world.
  ExpectNear(child->transform()->localPosition(), {12, 0, 0});
  EXPECT_EQ(parent->transform()->Find("c"), child->transform());
  // The child was a root while detached and must have left that list again.
  EXPECT_EQ(parent->scene()->rootCount(), 1);
}

// The world pose is remembered between reads: every way an ancestor's pose or the parent
// chain changes must show in a grandchild read before and after the change, exactly as the
// chain of local poses gives it.
TEST(TransformTest, RememberedWorldPoseFollowsEveryChangeUpTheChain) {
  engine::testing::World world;
  GameObject* root = world.Create("root");
  GameObject* mid = GameObject::Create("mid", root->transform());
  GameObject* leaf = GameObject::Create("leaf", mid->transform());
  GameObject* other = world.Create("other");
  other->transform()->SetPosition({0, 5, 0});
  mid->transform()->SetLocalPosition({1, 0, 0});
  leaf->transform()->SetLocalPosition({0, 0, 2});
  Transform* r = root->transform();
  Transform* m = mid->transform();
  Transform* l = leaf->transform();
  // What the chain of local poses makes of the leaf, walked afresh.
  auto expected = [&](Vector3& pos, Quaternion& rot, Vector3& scale) {
    pos = l->localPosition();
    rot = l->localRotation();
    scale = l->localScale();
    // Climbs from the leaf to the root, each ancestor scaling, then turning, then shifting the
    // point found so far. Keep the order and grouping of these operations: the results are
    // compared without a tolerance, and floating-point rounding depends on them.
    for (Transform* t = l->parent(); t; t = t->parent()) {
      pos = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), pos);
      rot = t->localRotation() * rot;
      scale = Vector3::Scale(t->localScale(), scale);
    }
  };
  // The changes run in order on the same objects, so each case starts from the pose the cases
  // before it left. Inserting or reordering cases changes what the later ones test.
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"root moved",
       [&] {
         // The leaf goes from (1, 0, 2) to (4, 0, 2), though neither its own nor the middle's
         // local pose is touched.
         r->SetPosition({3, 0, 0});
       }},
      {"root turned", [&] { r->SetRotation(Quaternion::Euler(0, 90, 0)); }},
      {"root turned by Euler angles",
       [&] {
         r->SetLocalEulerAngles({0, 45, 10});
       }},
      {"root turned by Rotate",
       [&] {
         r->Rotate({0, 30, 0});
       }},
      {"root looks at a point",
       [&] {
         r->LookAt({5, 0, 5});
       }},
      {"root scaled",
       [&] {
         r->SetLocalScale({2, 2, 2});
       }},
      {"middle moved locally",
       [&] {
         m->SetLocalPosition({0, 1, 1});
       }},
      {"middle turned locally", [&] { m->SetLocalRotation(Quaternion::Euler(0, -90, 0)); }},
      {"middle moved under another parent", [&] { m->SetParent(other->transform(), false); }},
      {"middle moved back keeping its world pose", [&] { m->SetParent(r, true); }},
      {"middle made a root", [&] { m->SetParent(nullptr, true); }},
      {"root adopts the middle again", [&] { m->SetParent(r, false); }},
      {"middle's transform replaced", [&] { mid->ReplaceTransform<Transform>(); }},
      {"middle destroyed, the leaf moved out first",
       [&] {
         // The case before replaced this object's transform, so the pointer taken at the start is
         // out of date.
         m = mid->transform();
         // The leaf must leave before the middle is destroyed, since l is still read afterwards.
         // It keeps its local (0, 0, 2) under other at (0, 5, 0), which puts it at (0, 5, 2).
         l->SetParent(other->transform(), false);
         Object::Destroy(mid);
         world.Step();
       }},
  };
  for (const Case& c : cases) {
    // Read first, so the change has a remembered pose to make stale.
    (void)l->position();
    c.change();
    Vector3 pos, scale;
    Quaternion rot;
    expected(pos, rot, scale);
    EXPECT_EQ(l->position(), pos) << c.what;
    EXPECT_EQ(l->rotation(), rot) << c.what;
    EXPECT_EQ(l->lossyScale(), scale) << c.what;
  }
}

}  // namespace
