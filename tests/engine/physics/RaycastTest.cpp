/*
 * Casts rays along z at colliders placed in a test world and checks which are hit, where and in
 * what order, then checks how layer names turn into masks. Place builds the colliders at their
 * default size, one unit across, so the expected distances follow from a half-width of 0.5. No
 * step is needed between placing or changing a collider and casting.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Puts a collider of type C, at its default size, on a new object with the given position and
// layer, and returns the collider so a test can change it.
template <class C>
C* Place(engine::testing::World& world, const char* name, Vector3 pos, int layer) {
  GameObject* go = world.Create(name);
  go->transform()->SetPosition(pos);
  go->SetLayer(layer);
  return go->AddComponent<C>();
}

TEST(RaycastTest, HitsTheNearestColliderOfTheMask) {
  engine::testing::World world;
  Place<BoxCollider>(world, "near", {0, 0, 3}, 4);
  Place<SphereCollider>(world, "middle", {0, 0, 6}, 8);
  Place<CapsuleCollider>(world, "far", {0, 0, 9}, 8);
  Ray ray({0, 0, 0}, {0, 0, 1});

  RaycastHit hit;
  // The mask passes over the nearer box on layer 4. The sphere's centre is at 6 and its radius is
  // 0.5, so the hit is at 5.5.
  ASSERT_TRUE(Physics::Raycast(ray, hit, 100.0f, 1 << 8));
  EXPECT_EQ(hit.collider->name(), "middle");
  EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider->name(), "near");
  EXPECT_NEAR(hit.point.z, 2.5f, 1e-4f);

  auto all = Physics::RaycastAll(ray, 100.0f, Physics::AllLayers);
  ASSERT_EQ(all.size(), 3u);
  // The hits must come sorted by distance, nearest first.
  EXPECT_EQ(all[0].collider->name(), "near");
  EXPECT_EQ(all[1].collider->name(), "middle");
  EXPECT_EQ(all[2].collider->name(), "far");
  EXPECT_NEAR(all[2].distance, 8.5f, 1e-4f);  // the capsule stands upright: its side faces us

  // A reach of 5 takes in the box at 2.5 but ends before the sphere at 5.5.
  EXPECT_EQ(Physics::RaycastAll(ray, 5.0f, Physics::AllLayers).size(), 1u);
  EXPECT_FALSE(Physics::Raycast(ray, 100.0f, 1 << 9));
}

TEST(RaycastTest, IgnoresDisabledAndIgnoreRaycastCollidersAndRaysThatStartInside) {
  engine::testing::World world;
  auto* hidden = Place<BoxCollider>(world, "hidden", {0, 0, 3}, 0);
  Place<BoxCollider>(world, "ignored", {0, 0, 5}, Physics::IgnoreRaycastLayer);
  auto* around = Place<SphereCollider>(world, "around", {0, 0, 0}, 0);
  hidden->SetEnabled(false);
  Ray ray({0, 0, 0}, {0, 0, 1});
  // All three drop out for different reasons: one is disabled, one is on the layer the default
  // mask leaves out, and one contains the ray's start.
  EXPECT_TRUE(Physics::RaycastAll(ray).empty());
  // AllLayers brings back the collider on the ignored layer only; the other two are still not hit.
  EXPECT_EQ(Physics::RaycastAll(ray, Physics::Infinity, Physics::AllLayers).size(), 1u);
  around->SetEnabled(false);
  hidden->SetEnabled(true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider, hidden);
}

TEST(RaycastTest, TriggersAreHitUnlessQueriesSkipThem) {
  engine::testing::World world;
  auto* zone = Place<BoxCollider>(world, "zone", {0, 0, 3}, 0);
  zone->isTrigger = true;
  Ray ray({0, 0, 0}, {0, 0, 1});
  // The zone is the only collider in the world, so the two results can differ only through the
  // setting.
  EXPECT_TRUE(Physics::Raycast(ray));
  Physics::queriesHitTriggers = false;
  EXPECT_FALSE(Physics::Raycast(ray));
}

TEST(RaycastTest, RotatedAndScaledBoxesAreHitOnTheirFaces) {
  engine::testing::World world;
  auto* box = Place<BoxCollider>(world, "box", {0, 0, 5}, 0);
  box->transform()->SetEulerAngles({0, 45, 0});
  // Doubles the default unit box to 2 x 2, which puts its turned corner at 5 - 1.414 = 3.586 from
  // the ray's start.
  box->transform()->SetLocalScale({2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  // The corner of a 2x2 square turned by 45 degrees points at the ray: sqrt(2) from the centre.
  EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(2.0f), 1e-3f);
}

TEST(LayerMaskTest, NamesAndMasks) {
  engine::testing::World world;
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  LayerMask::SetLayerName(8, "Player");
  LayerMask::SetLayerName(9, "Bots");
  // The unknown name adds no bit. Its layer number is -1, which can't be used as a shift.
  EXPECT_EQ(LayerMask::GetMask({"Player", "Bots", "Nope"}), (1 << 8) | (1 << 9));
  EXPECT_EQ(LayerMask::LayerToName(9), "Bots");
  LayerMask all(~0);
  EXPECT_TRUE(all.Contains(31));
  // A mask has 32 bits, for layers 0 to 31. Shifting a 32-bit value by 32 is undefined in C++, so
  // the layer's range has to be checked first.
  EXPECT_FALSE(all.Contains(32));
  EXPECT_FALSE(LayerMask::Contains(1 << 8, 9));
}

}  // namespace
