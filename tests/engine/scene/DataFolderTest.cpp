/*
 * Runs the data check over small folders written to disk and compares its whole report with exact
 * text. Each test writes its files under a "check" folder inside the world's data folder, runs the
 * check on that folder once, then compares the file count and the list of problems. The comparison
 * is of whole vectors, so a changed wording, an extra line or another order fails the test.
 */
#include <gtest/gtest.h>

#include "engine/scene/DataCheck.h"
#include "engine/scene/DataDirectory.h"
#include "engine/testing/World.h"
#include "tests/engine/scene/SceneFixtures.h"

TEST(SceneDataFolder, TheCheckReportsEachBadFileOnItsOwnLine) {
  engine::testing::World world;
  const auto root = world.dataDir() / "check";
  // This scene and assets/Good.json are sound: they add to the file count but must add no line to
  // the report.
  scenetest::WriteFile(root, "scenes/Good.json", R"({"objects": [{"name": "A"}]})");
  scenetest::WriteFile(root, "scenes/Bad.json",
                       R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
  scenetest::WriteFile(root, "templates/Bad.json", R"({"root": {"name": "T", "layer": "x"}})");
  // The file is valid JSON and names a known type, so the one complaint is about the field's
  // value, and it quotes the string found.
  scenetest::WriteFile(root, "assets/Bad.json", R"({"type": "ProbeSound", "fields": {"pitch": "high"}})");
  scenetest::WriteFile(root, "assets/Good.json", R"({"type": "ProbeSound"})");
  // Every field reads, but the machine as a whole is unusable.
  scenetest::WriteFile(root, "assets/Machine.json",
                       R"({"type": "AnimatorController", "fields": {"states": [{"name": "Idle"}],
                           "defaultState": "Walk"}})");
  scenetest::WriteFile(root, "stray.txt", "?");
  scenetest::WriteFile(root, "README.md", "# data");
  engine::DataCheck::Report report = engine::DataCheck::Run(root);
  // The six are two scenes, one template and three assets. The stray text file is reported without
  // being counted, and README.md is neither counted nor reported.
  EXPECT_EQ(report.filesChecked, 6);
  // Lines come in path order, not in the order the files were written: assets, scenes, stray.txt,
  // templates.
  EXPECT_EQ(report.problems,
            (std::vector<std::string>{
                "assets/Bad.json: [ProbeSound].pitch: expected a number, got a string (\"high\")",
                "assets/Machine.json: [AnimatorController]: no default state \"Walk\"",
                "scenes/Bad.json: A [Nope]: unknown component type 'Nope'",
                "stray.txt: not a scene, template or asset (data/ holds scenes/*.json, "
                "templates/*.json and assets/)",
                "templates/Bad.json: T: \"layer\" must be a whole number from 0 to 31, not a string "
                "(\"x\")",
            }));
  EXPECT_EQ(engine::DataDirectory::Root(), engine::DataDirectory::DefaultRoot())
      << "the check restores the root";
}

// What hand-edited or hostile data gets wrong beyond its shape: a template from outside the
// data folder, a key given twice, a value outside its documented or sane range, a nesting no
// game file needs, an empty boot scene. Each is one line naming the file and the place.
TEST(SceneDataFolder, TheCheckRefusesValuesTheGameCantLiveWith) {
  engine::testing::World world;
  const auto root = world.dataDir() / "check";
  // This file really exists, one level above the checked folder, so the two scenes that name it
  // are refused for where the path leads and not because nothing is there.
  scenetest::WriteFile(world.dataDir(), "Outside.json", R"({"root": {"name": "Stolen"}})");
  const std::string absolute = (world.dataDir() / "Outside.json").string();
  scenetest::WriteFile(root, "scenes/Boot.json", R"({"objects": []})");
  scenetest::WriteFile(root, "scenes/Up.json", R"({"objects": [{"template": "../Outside.json"}]})");
  // The raw string is split so that the absolute path, known only at run time, lands between the
  // quotes of the template value.
  scenetest::WriteFile(root, "scenes/Absolute.json", R"({"objects": [{"template": ")" + absolute + R"("}]})");
  // Both volumes lie within 0 to 1, so the repeated key is the only thing wrong here.
  scenetest::WriteFile(root, "scenes/Twice.json",
                       R"({"objects": [{"name": "A", "components": [{"type": "AudioSource",
                           "fields": {"volume": 0.5, "volume": 0.7}}]}]})");
  scenetest::WriteFile(root, "scenes/Loud.json",
                       R"({"objects": [{"name": "A", "components": [{"type": "AudioSource",
                           "fields": {"volume": 1.5}}]}]})");
  scenetest::WriteFile(root, "scenes/Red.json",
                       R"({"objects": [{"name": "A", "components": [{"type": "MeshRenderer",
                           "fields": {"color": [2, 0, 0]}}]}]})");
  // The limit applies to each part of the vector: the two sizes of 1 pass and only the 100000000
  // is named in the report.
  scenetest::WriteFile(root, "scenes/Wide.json",
                       R"({"objects": [{"name": "Floor", "components": [{"type": "BoxCollider",
                           "fields": {"size": [100000000, 1, 1]}}]}]})");
  // A transform's scale is limited to 10000 in either direction, while a collider's size starts at
  // 0. The value written as 1e8 comes back in the message as 100000000.0.
  scenetest::WriteFile(root, "scenes/Scaled.json",
                       R"({"objects": [{"name": "Floor", "transform": {"scale": [1e8, 1, 1]}}]})");
  // The brackets balance, so depth is the only complaint: 100000 nested arrays against a limit of
  // 256. The check has to return a normal report line for this, with the path cut short after a
  // few steps.
  scenetest::WriteFile(
      root, "templates/Deep.json",
      R"({"root": {"name": "D", "children": )" + std::string(100000, '[') + std::string(100000, ']') + "}}");
  engine::DataCheck::Report report = engine::DataCheck::Run(root);
  // Eight scenes and one template. Outside.json lies above the checked root, so it isn't counted
  // even though two scenes point to it.
  EXPECT_EQ(report.filesChecked, 9);
  // Shared by the Absolute and Up lines. It ends with an opening quote, which each expected line
  // closes after adding its own path.
  const std::string outside = "a template path is relative to the data folder and stays inside it, not '";
  EXPECT_EQ(
      report.problems,
      (std::vector<std::string>{
          "scenes/Absolute.json: GameObject: template '" + absolute + "' can't be loaded (" + outside +
              absolute + "')",
          "scenes/Boot.json: the boot scene has no objects, so the game has nothing to start",
          "scenes/Loud.json: A [AudioSource].volume: 1.5 is out of range: this field takes 0 to 1",
          "scenes/Red.json: A [MeshRenderer].color: colour channels run from 0 to 1, but channel 0 is 2",
          "scenes/Scaled.json: Floor transform: scale [100000000.0,1,1] is out of range: each part stays "
          "within 10000 either way",
          "scenes/Twice.json: objects[0].components[0].fields: the key \"volume\" is given twice in this "
          "object",
          "scenes/Up.json: GameObject: template '../Outside.json' can't be loaded (" + outside +
              "../Outside.json')",
          "scenes/Wide.json: Floor [BoxCollider].size: 100000000 is out of range: this field takes 0 to "
          "10000 in each part",
          "templates/Deep.json: root.children[0][0][0][0][0][0]...: arrays and objects are nested deeper "
          "than 256 levels",
      }));
}
