#include <gtest/gtest.h>

#include "engine/scene/DataCheck.h"
#include "engine/scene/DataDirectory.h"
#include "engine/testing/World.h"
#include "tests/engine/scene/SceneFixtures.h"

TEST(SceneDataFolder, TheCheckReportsEachBadFileOnItsOwnLine) {
  engine::testing::World world;
  const auto root = world.dataDir() / "check";
  scenetest::WriteFile(root, "scenes/Good.json", R"({"objects": [{"name": "A"}]})");
  scenetest::WriteFile(root, "scenes/Bad.json",
                       R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
  scenetest::WriteFile(root, "templates/Bad.json", R"({"root": {"name": "T", "layer": "x"}})");
  scenetest::WriteFile(root, "assets/Bad.json", R"({"type": "ProbeSound", "fields": {"pitch": "high"}})");
  scenetest::WriteFile(root, "assets/Good.json", R"({"type": "ProbeSound"})");
  // Every field reads, but the machine as a whole is unusable.
  scenetest::WriteFile(root, "assets/Machine.json",
                       R"({"type": "AnimatorController", "fields": {"states": [{"name": "Idle"}],
                           "defaultState": "Walk"}})");
  scenetest::WriteFile(root, "stray.txt", "?");
  scenetest::WriteFile(root, "README.md", "# data");
  engine::DataCheck::Report report = engine::DataCheck::Run(root);
  EXPECT_EQ(report.filesChecked, 6);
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
