/*
 * Checks a renderer from three sides: its registration under a type name, its place in the shared
 * draw list, and the matrix it draws with. Each test builds a world before it creates objects or
 * looks anything up. The draw list is read through a static call, so it reflects renderers on
 * separate objects, and its order is compared as well as its contents.
 */
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/World.h"

namespace {

using engine::MeshRenderer;

TEST(MeshRendererTest, SceneDataCanCreateItAndNameItsShapes) {
  engine::testing::World world;
  const auto* entry = engine::TypeRegistry::Find("MeshRenderer");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kind, engine::TypeRegistry::Kind::Component);
  std::vector<std::string> names;
  for (const auto& e : engine::EnumInfo<engine::PrimitiveType>::Entries()) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Box", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"}));
}

// Only what is on screen is drawn: renderers leave the list when disabled, deactivated or
// destroyed, and come back in the order they return.
TEST(MeshRendererTest, DrawListFollowsEnabledAndActive) {
  engine::testing::World world;
  auto* a = world.Create("A")->AddComponent<MeshRenderer>();
  auto* b = world.Create("B")->AddComponent<MeshRenderer>();
  auto* c = world.Create("C")->AddComponent<MeshRenderer>();
  EXPECT_EQ(MeshRenderer::allRenderers(), (std::vector<MeshRenderer*>{a, b, c}));
  a->SetEnabled(false);
  b->gameObject()->SetActive(false);
  // Two different routes lead out of the list: a is disabled itself, while b stays enabled on an
  // object that is inactive.
  EXPECT_EQ(MeshRenderer::allRenderers(), (std::vector<MeshRenderer*>{c}));
  a->SetEnabled(true);
  // A returning renderer joins at the end, so a, once first, now follows c.
  EXPECT_EQ(MeshRenderer::allRenderers(), (std::vector<MeshRenderer*>{c, a}));
  engine::Object::Destroy(c->gameObject());
  // The list is read only after a step, so this test doesn't demand that Destroy removes the
  // renderer at once.
  world.Step();
  EXPECT_EQ(MeshRenderer::allRenderers(), (std::vector<MeshRenderer*>{a}));
}

TEST(MeshRendererTest, WorldMatrixIncludesParents) {
  engine::testing::World world;
  auto* parent = world.Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  parent->transform()->SetEulerAngles({0, 90, 0});
  auto* child = engine::GameObject::Create("Child", parent->transform());
  child->transform()->SetLocalPosition({0, 0, 1});
  auto* r = child->AddComponent<MeshRenderer>();
  // The child's origin lands at x = 10 + 2 * 1 = 12, and the point one unit ahead of it adds
  // another 2 * 1, giving 14.
  engine::Vector3 p = r->localToWorldMatrix().MultiplyPoint3x4({0, 0, 1});
  engine::Vector3 expected = child->transform()->TransformPoint({0, 0, 1});
  EXPECT_NEAR(p.x, expected.x, 1e-4f);
  EXPECT_NEAR(p.y, expected.y, 1e-4f);
  EXPECT_NEAR(p.z, expected.z, 1e-4f);
  // Yawed 90 degrees, forward turns to +X: two units of scale each for both offsets.
  EXPECT_NEAR(p.x, 14.0f, 1e-4f);
}

}  // namespace
