/*
 * Copies object hierarchies and checks what the copy shares with its original and what it gets for
 * itself. Two tests start from a common rig whose references point both into and out of the copied
 * hierarchy; the others cover placement, copying from a loaded template and a null original.
 * Wake-up order is observed through an event list shared by all probes, so a test clears it just
 * before the copy it wants to watch.
 */
#include "engine/scene/Instantiate.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/DataDirectory.h"
#include "engine/scene/Template.h"
#include "engine/testing/World.h"
#include "tests/engine/scene/SceneFixtures.h"

using scenetest::Probe;

namespace {

// A root with a child, whose probe points at the child, at itself, at the root's probe and
// at an object outside the hierarchy.
struct Rig {
  // Has no parent, so it isn't part of what copying the root takes along; references to it must
  // survive unchanged.
  engine::GameObject* outside;
  engine::GameObject* root;
  engine::GameObject* child;
  Probe* rootProbe;
  Probe* childProbe;
};

// Needs a live world, which both callers create first. The two probes refer to each other, so
// neither can be fully linked before the other's copy exists.
Rig MakeRig() {
  Rig r;
  r.outside = engine::GameObject::Create("Outside");
  r.root = engine::GameObject::Create("Root");
  r.child = engine::GameObject::Create("Child", r.root->transform());
  r.child->transform()->SetLocalPosition({0, 2, 0});
  r.rootProbe = r.root->AddComponent<Probe>();
  r.childProbe = r.child->AddComponent<Probe>();
  r.rootProbe->_target = r.child;
  r.rootProbe->_other = r.childProbe;
  r.rootProbe->_anchor = r.outside->transform();
  // One entry inside and one outside the hierarchy, held in a list within a nested record, so
  // remapping has to reach below the top-level fields and decide for each element.
  r.rootProbe->_record.points = {r.child->transform(), r.outside->transform()};
  r.childProbe->_other = r.rootProbe;
  r.childProbe->_target = r.outside;
  r.rootProbe->_speed = 4.5f;
  r.rootProbe->_values = {3, 1, 2};
  // Set to something other than the default, so that a copy which wrongly carried it over would
  // show 9 and not 0.
  r.rootProbe->runtimeHits = 9;
  return r;
}

}  // namespace

TEST(SceneInstantiate, ReferencesInsideTheCopyPointAtTheCopyAndOutsideOnesStay) {
  engine::testing::World world;
  Rig r = MakeRig();
  engine::GameObject* copy = engine::Instantiate(r.root);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, r.root);
  // The search starts from the copy's own transform because both children are called "Child".
  engine::GameObject* copyChild = copy->transform()->Find("Child")->gameObject();
  auto* p = copy->GetComponent<Probe>();
  auto* cp = copyChild->GetComponent<Probe>();
  ASSERT_TRUE(p && cp);

  EXPECT_EQ(p->_target.get(), copyChild);
  EXPECT_EQ(p->_other.get(), cp);
  EXPECT_EQ(p->_anchor.get(), r.outside->transform());
  ASSERT_EQ(p->_record.points.size(), 2u);
  EXPECT_EQ(p->_record.points[0].get(), copyChild->transform());
  EXPECT_EQ(p->_record.points[1].get(), r.outside->transform());
  EXPECT_EQ(cp->_other.get(), p);
  EXPECT_EQ(cp->_target.get(), r.outside);
  // The original is untouched.
  EXPECT_EQ(r.rootProbe->_target.get(), r.child);
  EXPECT_EQ(r.childProbe->_other.get(), r.rootProbe);

  EXPECT_FLOAT_EQ(p->_speed, 4.5f);
  EXPECT_EQ(p->_values, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(p->runtimeHits, 0) << "runtime fields start at their defaults";
  EXPECT_FLOAT_EQ(copyChild->transform()->localPosition().y, 2.0f);
}

TEST(SceneInstantiate, ActiveCopiesWakeOnceTheWholeCopyExistsInactiveOnesWait) {
  engine::testing::World world;
  Rig r = MakeRig();
  // Copies keep the original's names, so events left from building the rig would look just like
  // those of the copy.
  Probe::Events().clear();
  engine::GameObject* copy = engine::Instantiate(r.root);
  auto* p = copy->GetComponent<Probe>();
  EXPECT_EQ(p->awakeCount, 1);
  EXPECT_EQ(p->enableCount, 1);
  // Each object gets Awake and then OnEnable before its child gets either.
  EXPECT_EQ(Probe::Events(),
            (std::vector<std::string>{"Awake Root", "OnEnable Root", "Awake Child", "OnEnable Child"}));

  r.root->SetActive(false);
  // Cleared after the deactivation, so anything that recorded doesn't count against the sleeping
  // copy.
  Probe::Events().clear();
  engine::GameObject* sleeping = engine::Instantiate(r.root);
  EXPECT_FALSE(sleeping->activeSelf());
  EXPECT_TRUE(Probe::Events().empty());
  // The copy took over the inactive state, so this is its first activation, and the Awake it was
  // spared comes now.
  sleeping->SetActive(true);
  EXPECT_EQ(sleeping->GetComponent<Probe>()->awakeCount, 1);
}

TEST(SceneInstantiate, PlacementUnderAParentAndInWorldSpace) {
  engine::testing::World world;
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  engine::GameObject* original = engine::GameObject::Create("Original");
  original->transform()->SetPosition({1, 2, 3});

  // With only a parent given, the original's position is kept as a local one: 1 under a parent at
  // 10 gives 11 in the world.
  engine::GameObject* local = engine::Instantiate(original, parent->transform());
  EXPECT_EQ(local->transform()->parent(), parent->transform());
  EXPECT_FLOAT_EQ(local->transform()->position().x, 11.0f);

  // With a position and rotation given, these are world values: x ends at 5 and not at 15,
  // although the parent sits at 10.
  engine::GameObject* placed = engine::Instantiate(original, engine::Vector3{5, 0, 0},
                                                   engine::Quaternion::Euler(0, 90, 0), parent->transform());
  EXPECT_FLOAT_EQ(placed->transform()->position().x, 5.0f);
  EXPECT_NEAR(placed->transform()->eulerAngles().y, 90.0f, 1e-3);

  engine::GameObject* loose = engine::Instantiate(original);
  EXPECT_EQ(loose->transform()->parent(), nullptr);
  EXPECT_FLOAT_EQ(loose->transform()->position().z, 3.0f);
}

TEST(SceneInstantiate, AComponentHeldAsATemplateCopiesItsObjectAndReturnsTheCopysComponent) {
  engine::testing::World world;
  // The template is loaded by a relative path, so the root must point at the folder the file is
  // written to before Load runs.
  engine::DataDirectory::SetRoot(world.dataDir());
  scenetest::WriteFile(world.dataDir(), "templates/Bill.json", R"({"root": {
    "name": "Bill", "transform": {"type": "ProbeRect", "fields": {"_pivot": [0, 1]}},
    "components": [{"type": "Probe", "fields": {"_count": 5, "_target": {"ref": "self"}}}],
    "id": "self"}})");
  engine::Template* tpl = engine::Template::Load("templates/Bill.json");
  ASSERT_NE(tpl, nullptr);
  // The handle refers to a component inside the template, not to its object; the call below takes
  // it and returns the matching component of the new copy.
  engine::Ref<Probe> prefab = tpl->root()->GetComponent<Probe>();
  EXPECT_EQ(prefab->awakeCount, 0) << "template objects never wake";

  engine::GameObject* parent = engine::GameObject::Create("Pool");
  Probe* copy = engine::Instantiate(prefab, parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->gameObject()->transform()->parent(), parent->transform());
  EXPECT_EQ(copy->_count, 5);
  // The file's "self" reference named the template's own root, so in the copy it has to lead to
  // the copy's object.
  EXPECT_EQ(copy->_target.get(), copy->gameObject());
  EXPECT_EQ(copy->awakeCount, 1);
  // The cast gives null if the copy was built with a plain transform instead of the type named in
  // the file.
  auto* rect = dynamic_cast<scenetest::ProbeRect*>(copy->gameObject()->transform());
  ASSERT_NE(rect, nullptr) << "the copy keeps its transform type";
  EXPECT_FLOAT_EQ(rect->_pivot.y, 1.0f);
  EXPECT_EQ(engine::Template::Load("templates/Bill.json"), tpl) << "loaded once";
  // The template's root is also called "Bill", so a search that saw template objects could return
  // the wrong one.
  EXPECT_EQ(engine::GameObject::Find("Bill"), copy->gameObject()) << "only the copy is in a scene";
}

TEST(SceneInstantiate, NullOriginalLogsAndReturnsNull) {
  engine::testing::World world;
  engine::GameObject* none = nullptr;
  EXPECT_EQ(engine::Instantiate(none), nullptr);
  // Returning null isn't enough: the mistake must also be logged as an error, matched here by part
  // of its text.
  EXPECT_TRUE(world.logs().Contains(engine::LogLevel::Error, "instantiate is null"));
}
