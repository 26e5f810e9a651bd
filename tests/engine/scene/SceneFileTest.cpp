/*
 * Checks that scene files on disk become the right objects in memory, and that they can be written
 * back. The tests write JSON into the world's data folder, load it by its place in the build list,
 * then compare objects, fields and references with the text. The good scene exercises the field
 * kinds, templates and overrides together, while a table of broken scenes checks the wording of
 * errors and that a failed load leaves no trace. The log and the probe's event list are shared
 * state, so the table test empties both before every load.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/DataDirectory.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneWriter.h"
#include "engine/testing/World.h"
#include "tests/engine/scene/SceneFixtures.h"

using scenetest::Probe;

namespace {

// The root has id 1 and its own probe refers to it with a path, so `_target` should land on the
// child "Slot", which has no id itself. Slot starts inactive with `_speed` 7, values the scene
// below overrides in one instance and leaves alone in the other.
const char* kShelfTemplate = R"({"root": {
  "name": "Shelf", "layer": 3,
  "components": [{"type": "Probe", "fields": {"_count": 2, "_label": "shelf", "_target": {"ref": 1, "path": "Slot"}}}],
  "id": 1,
  "children": [{"name": "Slot", "active": false, "components": [{"type": "Probe", "fields": {"_speed": 7}}]}]
}})";

// References here run in several directions: "hub" points to "left" before that object appears in
// the file, "left" points back to the component id "hubProbe", and an override points from an
// instance into the scene. Resolving them therefore needs the whole tree to be known. `_big` is
// 9000000000, which doesn't fit in 32 bits, and ShelfB has no overrides so that it shows the
// template's own values.
const char* kScene = R"({"objects": [
  {"id": "hub", "name": "Hub", "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
   "components": [{"id": "hubProbe", "type": "Probe", "fields": {
     "enabled": true, "_speed": 2.5, "_count": 3, "_big": 9000000000, "_precise": 0.125, "_flag": true,
     "_label": "hub", "_kind": "Huge", "_size": [1, 2], "_offset": [4, 5, 6], "_turn": [0, 0, 45],
     "_target": {"ref": "left"}, "_other": {"ref": "left"}, "_anchor": {"ref": "left"},
     "_sound": {"asset": "Pop"}, "_template": {"template": "templates/Shelf.json"},
     "_prefab": {"template": "templates/Shelf.json"},
     "_values": [1, 2, 3], "_grid": [[1, 2], [], [3]], "_switches": [true, false],
     "_record": {"weight": 0.5, "tint": "#FF000080", "points": [{"ref": "hub"}, null]},
     "_records": [{"weight": 1}, {"tint": [0, 1, 0]}]}}],
   "children": [
     {"id": "left", "name": "Left", "layer": 5, "active": false,
      "transform": {"type": "ProbeRect", "fields": {"_pivot": [0, 1]}},
      "components": [{"type": "Probe", "fields": {"_other": {"ref": "hubProbe"}}}]}
   ]},
  {"template": "templates/Shelf.json", "id": "shelfA", "name": "ShelfA", "transform": {"position": [5, 0, 0]},
   "overrides": [{"component": "Probe", "fields": {"_label": "first", "_other": {"ref": "hubProbe"}}},
                 {"path": "Slot", "active": true, "component": "Probe", "fields": {"_speed": 9}}]},
  {"template": "templates/Shelf.json", "name": "ShelfB"}
]})";

// GoogleTest builds a new fixture for each test, so each one gets its own world and freshly
// written files, and edits to assets or templates in one test don't reach the files of the next.
class SceneFile : public ::testing::Test {
 protected:
  // The root is set first because the paths in the build list and in the JSON are relative to it.
  void SetUp() override {
    engine::DataDirectory::SetRoot(world.dataDir());
    scenetest::WriteFile(world.dataDir(), "templates/Shelf.json", kShelfTemplate);
    scenetest::WriteFile(world.dataDir(), "assets/sounds/Pop.json",
                         R"({"type": "ProbeSound", "fields": {"pitch": 1.5, "clipName": "pop"}})");
    scenetest::WriteFile(world.dataDir(), "scenes/Main.json", kScene);
    scenetest::WriteFile(world.dataDir(), "scenes/Other.json", R"({"objects": [{"name": "Solo"}]})");
    // The position in this list is the build index the tests use: 0 is Other, 1 is Main and 2 is
    // Bad. Bad.json isn't written here; LoadBad creates it just before loading.
    engine::SceneManager::SetBuildList({"scenes/Other.json", "scenes/Main.json", "scenes/Bad.json"});
  }
  // Overwrites the same file on each call and loads it additively, so scenes that were already
  // loaded stay and the caller can compare counts before and after.
  engine::Scene* LoadBad(const std::string& text) {
    scenetest::WriteFile(world.dataDir(), "scenes/Bad.json", text);
    return engine::SceneManager::LoadScene(2, engine::LoadSceneMode::Additive);
  }
  engine::testing::World world;
};

TEST_F(SceneFile, EveryFieldKindObjectTreeTemplateInstancesAndOverridesLoad) {
  engine::Scene* scene = engine::SceneManager::LoadScene(1);
  // The log is checked for emptiness first because calling back() on an empty container is
  // undefined.
  ASSERT_NE(scene, nullptr) << (world.logs().entries().empty() ? "" : world.logs().entries().back().message);
  EXPECT_EQ(scene->name(), "Main");
  EXPECT_EQ(scene->buildIndex(), 1);
  // This must stop the test on failure, since roots 0 to 2 are indexed below.
  ASSERT_EQ(scene->rootCount(), 3);
  engine::GameObject* hub = scene->GetRootGameObjects()[0];
  engine::GameObject* left = hub->transform()->Find("Left")->gameObject();
  auto* p = hub->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(hub->transform()->localPosition().z, 3.0f);
  EXPECT_NEAR(hub->transform()->localEulerAngles().y, 90.0f, 1e-3);
  EXPECT_FLOAT_EQ(hub->transform()->localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(p->_speed, 2.5f);
  EXPECT_EQ(p->_count, 3);
  EXPECT_EQ(p->_big, 9000000000LL);
  EXPECT_DOUBLE_EQ(p->_precise, 0.125);
  EXPECT_TRUE(p->_flag);
  EXPECT_EQ(p->_label, "hub");
  EXPECT_EQ(p->_kind, scenetest::ProbeKind::Huge);
  EXPECT_FLOAT_EQ(p->_size.y, 2.0f);
  EXPECT_FLOAT_EQ(p->_offset.x, 4.0f);
  // The file gives the turn as three angles in degrees but the field is a quaternion, so the value
  // goes through a conversion and is compared with a tolerance.
  EXPECT_NEAR(p->_turn.eulerAngles().z, 45.0f, 1e-3);
  // The same {"ref": "left"} fills three fields of different types: the object itself, its Probe
  // and its transform. The field's type decides which one is stored.
  EXPECT_EQ(p->_target.get(), left);
  EXPECT_EQ(p->_other.get(), left->GetComponent<Probe>())
      << "an object id picks the component the field wants";
  EXPECT_EQ(p->_anchor.get(), left->transform());
  ASSERT_TRUE(p->_sound);
  EXPECT_FLOAT_EQ(p->_sound->pitch, 1.5f);
  ASSERT_TRUE(p->_template);
  EXPECT_EQ(p->_template->path(), "templates/Shelf.json");
  // `_prefab` names a template file just as `_template` does, but its type is a Probe reference,
  // so it receives the component on the template's root instead of the template.
  EXPECT_EQ(p->_prefab.get(), p->_template->root()->GetComponent<Probe>());
  // The empty inner list has to survive as an entry of its own; dropping it would shift {3} to
  // index 1.
  EXPECT_EQ(p->_grid, (std::vector<std::vector<float>>{{1, 2}, {}, {3}}));
  EXPECT_EQ(p->_switches, (std::vector<bool>{true, false}));
  // The last two digits of "#FF000080" are alpha: hex 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(p->_record.tint.a, 128 / 255.0f, 1e-6);
  // A null in a list of references keeps its place as an empty reference, so the size is 2 and not
  // 1.
  ASSERT_EQ(p->_record.points.size(), 2u);
  EXPECT_EQ(p->_record.points[0].get(), hub->transform());
  EXPECT_FALSE(p->_record.points[1]);
  ASSERT_EQ(p->_records.size(), 2u);
  EXPECT_FLOAT_EQ(p->_records[1].tint.g, 1.0f);
  EXPECT_FALSE(left->activeSelf());
  EXPECT_EQ(left->layer(), 5);
  // The scene names "ProbeRect" as the transform's type, so the object must own that subclass in
  // place of a plain transform.
  auto* rect = dynamic_cast<scenetest::ProbeRect*>(left->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_FLOAT_EQ(rect->_pivot.x, 0.0f);
  EXPECT_EQ(left->GetComponent<Probe>()->_other.get(), p);

  engine::GameObject* a = scene->GetRootGameObjects()[1];
  engine::GameObject* b = scene->GetRootGameObjects()[2];
  EXPECT_EQ(a->name(), "ShelfA");
  EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 5.0f);
  // The ShelfA entry sets no layer, so 3 comes from the template, while its name and position come
  // from the scene.
  EXPECT_EQ(a->layer(), 3);
  auto* ap = a->GetComponent<Probe>();
  EXPECT_EQ(ap->_label, "first") << "the override wins";
  EXPECT_EQ(ap->_count, 2) << "what is not overridden comes from the template";
  EXPECT_EQ(ap->_other.get(), p) << "an override may point into the scene";
  engine::GameObject* slotA = a->transform()->Find("Slot")->gameObject();
  EXPECT_EQ(ap->_target.get(), slotA) << "references inside the instance point into the instance";
  EXPECT_TRUE(slotA->activeSelf());
  EXPECT_FLOAT_EQ(slotA->GetComponent<Probe>()->_speed, 9.0f);
  auto* bp = b->GetComponent<Probe>();
  EXPECT_EQ(bp->_label, "shelf");
  // ShelfB comes after ShelfA in the file and still has Slot inactive with `_speed` 7. Had
  // ShelfA's overrides been written into the shared template, this instance would show true and 9.
  EXPECT_FALSE(b->transform()->Find("Slot")->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(b->transform()->Find("Slot")->gameObject()->GetComponent<Probe>()->_speed, 7.0f);
  EXPECT_EQ(p->awakeCount, 1);
  EXPECT_EQ(left->GetComponent<Probe>()->awakeCount, 0) << "inactive objects don't wake";
}

// Saves a loaded scene, loads the result and saves again; both JSON values must be equal. This
// catches a field that is written in a form the loader reads differently, without listing the
// fields here.
TEST_F(SceneFile, SavingAndLoadingAgainGivesTheSameContent) {
  engine::Scene* scene = engine::SceneManager::LoadScene(1);
  ASSERT_NE(scene, nullptr);
  std::vector<std::string> warnings;
  engine::Json saved = engine::SceneWriter::SaveScene(*scene, &warnings);
  // GoogleTest evaluates the streamed part only when the check fails, so front() is reached only
  // if there is a warning.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  std::string error;
  ASSERT_TRUE(engine::SceneWriter::WriteFile(world.dataDir() / "scenes/Saved.json", saved, error)) << error;
  // This replaces the whole list, so index 0 now means the saved file. The additive load that
  // follows keeps the first scene alive for the comparisons further down.
  engine::SceneManager::SetBuildList({"scenes/Saved.json"});
  engine::Scene* again = engine::SceneManager::LoadScene(0, engine::LoadSceneMode::Additive);
  ASSERT_NE(again, nullptr) << world.logs().entries().back().message;
  EXPECT_EQ(engine::SceneWriter::SaveScene(*again), saved);
  // Spot-check that the content, not just the text, survived.
  auto* p = again->GetRootGameObjects()[0]->GetComponent<Probe>();
  // Comparing pointers shows that the saved asset reference leads back to the one shared asset and
  // not to an equal copy.
  EXPECT_EQ(p->_sound.get(), scene->GetRootGameObjects()[0]->GetComponent<Probe>()->_sound.get());
  EXPECT_EQ(p->_target->name(), "Left");
  EXPECT_EQ(p->_kind, scenetest::ProbeKind::Huge);

  // Root 1 is ShelfA, an instance with overrides, now saved as a template of its own and put
  // through the same round trip.
  engine::Json tpl = engine::SceneWriter::SaveTemplate(*again->GetRootGameObjects()[1]);
  ASSERT_TRUE(engine::SceneWriter::WriteFile(world.dataDir() / "templates/Saved.json", tpl, error));
  engine::Template* loaded = engine::Template::Load("templates/Saved.json");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(engine::SceneWriter::SaveTemplate(*loaded->root()), tpl);
}

// One row of the table below: a label for the failure trace, the scene text, and a piece of the
// expected log message. The message is searched for as a substring, so a row may leave out the
// file name or the tail.
struct BadCase {
  const char* what;
  const char* text;
  const char* message;
};

TEST_F(SceneFile, BadDataFailsWithOneMessageNamingFileAndPathAndLeavesNothing) {
  // The number rows fail at different stages. 3000000000 is a valid JSON number but above the int
  // limit of 2147483647, and 1e39 fits a double but not a float, whose limit is about 3.4e38, so
  // both are refused at the field. 1e999 exceeds even a double and is refused by the parser.
  // Positions in messages count from zero: `_records[1]` is the second record and part 1 of a
  // vector is y.
  const BadCase cases[] = {
      {"malformed JSON", R"({"objects": [{"name": "A",]})", "scenes/Bad.json: malformed JSON"},
      {"unknown component type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "scenes/Bad.json: A [Nope]: unknown component type 'Nope'"},
      {"unknown field",
       R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "fields": {"_sped": 1}}]}]}]})",
       "scenes/Bad.json: A/B [Probe]._sped: unknown field"},
      {"wrong field kind",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_count": "3"}}]}]})",
       "scenes/Bad.json: A [Probe]._count: expected a whole number, got a string (\"3\")"},
      {"fraction for an int",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_count": 1.5}}]}]})",
       "A [Probe]._count: expected a whole number"},
      {"unknown enum name",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_kind": "Tiny"}}]}]})",
       "A [Probe]._kind: expected one of Small, Large, Huge"},
      {"dangling reference",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_target": {"ref": 42}}}]}]})",
       "scenes/Bad.json: A [Probe]._target: dangling reference: no object with id 42 in this file"},
      {"reference of the wrong type",
       R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Probe", "fields": {"_sound": {"ref": 1}}}]}]})",
       "A [Probe]._sound: refers to 'A', which is not a ProbeSound"},
      {"a whole number too large for an int",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_count": 3000000000}}]}]})",
       "A [Probe]._count: 3000000000 is out of range for this field's whole number (-2147483648 to "
       "2147483647)"},
      {"a number too large for a float",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_speed": 1e39}}]}]})",
       "A [Probe]._speed: 1e+39 is out of range for a float"},
      {"a number too large for any number",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_precise": 1e999}}]}]})",
       "scenes/Bad.json: malformed JSON: [json.exception.out_of_range.406] number overflow parsing '1e999'"},
      {"a vector part too large for a float",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_offset": [0, 1e39, 0]}}]}]})",
       "A [Probe]._offset: part 1 of [x, y, z]: 1e+39 is out of range for a float"},
      {"reference to an object for a field of an unnamed type",
       R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Probe", "fields": {"_template": {"ref": 1}}}]}]})",
       "A [Probe]._template: refers to 'A', which doesn't fit the field's type"},
      {"missing asset",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_sound": {"asset": "Nope"}}}]}]})",
       "A [Probe]._sound: no asset named 'Nope'"},
      {"bad element in a list",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"_records": [{}, {"weight": true}]}}]}]})",
       "A [Probe]._records[1].weight: expected a number"},
      {"missing template", R"({"objects": [{"name": "A", "template": "templates/None.json"}]})",
       "scenes/Bad.json: A: template 'templates/None.json' can't be loaded (templates/None.json: no such "
       "template file)"},
      {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})",
       "scenes/Bad.json: A: unknown key 'colour'"},
      {"duplicate id", R"({"objects": [{"name": "A", "id": 1}, {"name": "B", "id": 1}]})",
       "B: id 1 is used twice"},
      {"layer out of range", R"({"objects": [{"name": "A", "layer": 32}]})",
       "A: \"layer\" must be a whole number from 0 to 31"},
      {"override of a missing component", R"({"objects": [{"template": "templates/Shelf.json", "name": "S",
        "overrides": [{"path": "Slot", "component": "ProbeRect", "fields": {}}]}]})",
       "S overrides[0]: the object 'Slot' has no component ProbeRect to override"},
      {"not an object", R"([1, 2])", "scenes/Bad.json: a scene file holds an object"},
  };
  // A single load of the small scene gives a known start of one scene. The shelf template is
  // loaded next, before behaviours are counted, so that whatever its first load adds is already
  // part of the baseline when the override case uses it.
  engine::SceneManager::LoadScene(0);
  ASSERT_NE(engine::Template::Load("templates/Shelf.json"), nullptr);
  const int behaviours = static_cast<int>(world.engine().behaviourCount());
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Both lists grow across loads, so without clearing them a message or event from the previous
    // case would be counted against this one.
    Probe::Events().clear();
    world.logs().Clear();
    EXPECT_EQ(LoadBad(c.text), nullptr);
    // A failure here ends the whole test and skips the remaining cases; it also guards the access
    // to entry 0 below.
    ASSERT_EQ(world.logs().entries().size(), 1u) << "exactly one message";
    EXPECT_NE(world.logs().entries()[0].message.find(c.message), std::string::npos)
        << world.logs().entries()[0].message;
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
    EXPECT_EQ(engine::GameObject::Find("A"), nullptr);
    // Objects built before the error was found must be taken down again, including in cases such
    // as the dangling reference, where the object itself is well formed.
    EXPECT_EQ(static_cast<int>(world.engine().behaviourCount()), behaviours)
        << "nothing half-made stays behind";
    EXPECT_TRUE(Probe::Events().empty()) << "nothing woke";
  }
}

TEST_F(SceneFile, AssetsAreLoadedOnceAndSharedSoAChangeIsSeenByEveryUser) {
  engine::Scene* scene = engine::SceneManager::LoadScene(1);
  ASSERT_NE(scene, nullptr);
  auto* p = scene->GetRootGameObjects()[0]->GetComponent<Probe>();
  auto* sound = engine::AssetDatabase::Get().LoadAsset("Pop");
  EXPECT_EQ(sound, p->_sound.get());
  // The bare name and the path below the assets folder are two ways to name one asset, and both
  // must give the same object.
  EXPECT_EQ(engine::AssetDatabase::Get().LoadAsset("sounds/Pop"), sound);
  EXPECT_EQ(sound->name(), "Pop");
  // The change is made in memory while the file still says 1.5. Reading 0.25 through the second
  // scene therefore proves that it got the cached object and didn't read the file again.
  p->_sound->pitch = 0.25f;
  engine::Scene* second = engine::SceneManager::LoadScene(1, engine::LoadSceneMode::Additive);
  EXPECT_FLOAT_EQ(second->GetRootGameObjects()[0]->GetComponent<Probe>()->_sound->pitch, 0.25f);
}
}  // namespace
