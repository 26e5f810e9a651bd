#include <gtest/gtest.h>

#include <random>

#include "engine/core/GameObject.h"
#include "engine/scene/DataDirectory.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "tests/engine/scene/SceneFixtures.h"

namespace {

const std::string kSeedScene = R"({"objects": [
  {"id": 1, "name": "Hub", "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]},
   "components": [{"type": "Probe", "fields": {"_speed": 2.5, "_kind": "Large", "_target": {"ref": 2},
     "_values": [1, 2], "_grid": [[1], [2, 3]], "_record": {"tint": "#00FF00", "points": [{"ref": 1}]},
     "_template": {"template": "templates/T.json"}, "_sound": {"asset": "S"}}}],
   "children": [{"id": 2, "name": "Child", "transform": {"type": "ProbeRect", "fields": {"_pivot": [0, 1]}}}]},
  {"template": "templates/T.json", "name": "Copy", "overrides": [{"component": "Probe", "fields": {"_count": 4}}]}
]})";

// Small edits that keep most of the file intact, so the loader gets past the parser often.
std::string Mutate(std::string s, std::mt19937& rng) {
  static const char* tokens[] = {"{",
                                 "}",
                                 "[",
                                 "]",
                                 ",",
                                 ":",
                                 "\"",
                                 "null",
                                 "true",
                                 "-1",
                                 "1e999",
                                 "0.5",
                                 "\"ref\"",
                                 "\"template\"",
                                 "\"children\"",
                                 "[[[[",
                                 "\"Probe\"",
                                 "\"Nope\""};
  int edits = 1 + static_cast<int>(rng() % 4);
  for (int e = 0; e < edits && !s.empty(); ++e) {
    std::size_t at = rng() % s.size();
    switch (rng() % 4) {
      case 0:
        s.erase(at, 1 + rng() % 8);
        break;
      case 1:
        s.insert(at, tokens[rng() % std::size(tokens)]);
        break;
      case 2:
        s[at] = static_cast<char>(rng() % 128);
        break;
      default: {
        std::size_t from = rng() % s.size();
        s.insert(at, s.substr(from, rng() % 40));
      }
    }
  }
  return s;
}

}  // namespace

TEST(SceneFuzz, MutatedFilesNeverCrashAndFailedLoadsLeaveNothing) {
  engine::testing::World world;
  engine::DataDirectory::SetRoot(world.dataDir());
  scenetest::WriteFile(world.dataDir(), "assets/S.json", R"({"type": "ProbeSound", "fields": {"pitch": 2}})");
  engine::SceneManager::SetBuildList({"scenes/Fuzz.json"});
  scenetest::WriteFile(
      world.dataDir(), "templates/T.json",
      R"({"root": {"name": "T", "components": [{"type": "Probe", "fields": {"_count": 1}}]}})");
  scenetest::WriteFile(world.dataDir(), "scenes/Fuzz.json", kSeedScene);
  ASSERT_NE(engine::SceneManager::LoadScene(0, engine::LoadSceneMode::Additive), nullptr)
      << "the unmutated file loads";
  std::mt19937 rng(20240611u);
  int loaded = 0;
  for (int i = 0; i < 400; ++i) {
    std::string text = Mutate(kSeedScene, rng);
    // Now and then a fresh template is the broken file instead (templates are cached once loaded).
    if (i % 10 == 9) {
      const std::string path = "templates/B" + std::to_string(i) + ".json";
      scenetest::WriteFile(world.dataDir(), path,
                           Mutate(R"({"root": {"name": "B", "components": [{"type": "Probe"}]}})", rng));
      text = kSeedScene;
      text.replace(text.find("templates/T.json"), 16, path);
    }
    scenetest::WriteFile(world.dataDir(), "scenes/Fuzz.json", text);
    const int before = engine::SceneManager::sceneCount();
    engine::Scene* s = engine::SceneManager::LoadScene(0, engine::LoadSceneMode::Additive);
    if (s) {
      ++loaded;
      engine::Object::DestroyImmediate(s);
    } else {
      EXPECT_EQ(engine::SceneManager::sceneCount(), before);
    }
    world.logs().Clear();
  }
  // The mutations should still leave some files loadable, or the test only exercises the parser.
  EXPECT_GT(loaded, 0);
}
