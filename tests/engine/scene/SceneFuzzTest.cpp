/*
 * Feeds damaged and extreme scene files to the loader and checks that it either produces a scene
 * or fails without changing the number of scenes. The first test makes random small edits to a
 * valid seed scene and sometimes to a template it uses. The second runs a fixed table of
 * oversized, deeply nested or out-of-folder inputs and also checks the single error message. Both
 * rewrite one file at build index 0 and load it additively again and again.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/core/GameObject.h"
#include "engine/scene/DataDirectory.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "tests/engine/scene/SceneFixtures.h"

namespace {

// The seed mixes object references, nested lists, a template, an asset, a custom transform and an
// override, so that an edit at a random place can reach many parts of the loader.
const std::string kSeedScene = R"({"objects": [
  {"id": 1, "name": "Hub", "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]},
   "components": [{"type": "Probe", "fields": {"_speed": 2.5, "_kind": "Large", "_target": {"ref": 2},
     "_values": [1, 2], "_grid": [[1], [2, 3]], "_record": {"tint": "#00FF00", "points": [{"ref": 1}]},
     "_template": {"template": "templates/T.json"}, "_sound": {"asset": "S"}}}],
   "children": [{"id": 2, "name": "Child", "transform": {"type": "ProbeRect", "fields": {"_pivot": [0, 1]}},
     "components": [{"type": "BoxCollider", "fields": {"size": [1, 2, 3]}}]}]},
  {"template": "templates/T.json", "name": "Copy", "overrides": [{"component": "Probe", "fields": {"_count": 4}}]}
]})";

// Small edits that keep most of the file intact, so the loader gets past the parser often.
std::string Mutate(std::string s, std::mt19937& rng) {
  // 600 opening brackets, well over the limit of 256 levels that the test below expects. The
  // string is static because the token table keeps a pointer into it.
  static const std::string deep = std::string(300, '[') + std::string(300, '{');
  static const char* tokens[] = {deep.c_str(),
                                 "1e8",
                                 "-2147483648",
                                 "\"../T.json\"",
                                 "\"/tmp/T.json\"",
                                 "\"size\": [1, 1, 1], \"size\"",
                                 "{",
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
  // Between 1 and 4 edits. The loop also ends when an erase has emptied the string, since taking a
  // remainder by a size of zero is undefined.
  int edits = 1 + static_cast<int>(rng() % 4);
  for (int e = 0; e < edits && !s.empty(); ++e) {
    std::size_t at = rng() % s.size();
    switch (rng() % 4) {
      case 0:
        // Removes 1 to 8 characters; near the end of the string, erase takes just what is left.
        s.erase(at, 1 + rng() % 8);
        break;
      case 1:
        s.insert(at, tokens[rng() % std::size(tokens)]);
        break;
      case 2:
        // Any code from 0 to 127, so control characters and the zero character can turn up in the
        // middle of the text.
        s[at] = static_cast<char>(rng() % 128);
        break;
      default: {
        // Copies up to 39 characters from one place to another, which tends to produce repeated
        // keys and unbalanced brackets. substr returns a separate string, so inserting it into its
        // own source is fine.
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
  // The build list stays the same for the whole test; what changes between loads is the content of
  // this one file.
  engine::SceneManager::SetBuildList({"scenes/Fuzz.json"});
  scenetest::WriteFile(
      world.dataDir(), "templates/T.json",
      R"({"root": {"name": "T", "components": [{"type": "Probe", "fields": {"_count": 1}}]}})");
  scenetest::WriteFile(world.dataDir(), "scenes/Fuzz.json", kSeedScene);
  // If the seed itself were invalid, failed loads further down would say nothing about the edits.
  // This scene is left loaded during the loop.
  ASSERT_NE(engine::SceneManager::LoadScene(0, engine::LoadSceneMode::Additive), nullptr)
      << "the unmutated file loads";
  // The seed is fixed and the output of mt19937 is defined by the standard, so iteration i gives
  // the same edits on every run and a failure can be repeated.
  std::mt19937 rng(20240611u);
  int loaded = 0;
  for (int i = 0; i < 400; ++i) {
    std::string text = Mutate(kSeedScene, rng);
    // Now and then a fresh template is the broken file instead (templates are cached once loaded).
    if (i % 10 == 9) {
      // This branch runs for i = 9, 19, up to 399, which is 40 times. The number in the name gives
      // a new path each time; with a reused path the cached template could be returned and the
      // broken file not read.
      const std::string path = "templates/B" + std::to_string(i) + ".json";
      scenetest::WriteFile(world.dataDir(), path,
                           Mutate(R"({"root": {"name": "B", "components": [{"type": "Probe"}]}})", rng));
      text = kSeedScene;
      // 16 is the length of "templates/T.json". Only the first occurrence is replaced, which is
      // the probe's `_template` field; the "Copy" object still uses the intact template.
      text.replace(text.find("templates/T.json"), 16, path);
    }
    scenetest::WriteFile(world.dataDir(), "scenes/Fuzz.json", text);
    const int before = engine::SceneManager::sceneCount();
    engine::Scene* s = engine::SceneManager::LoadScene(0, engine::LoadSceneMode::Additive);
    if (s) {
      ++loaded;
      // Removing the scene at once keeps scenes from piling up over 400 rounds.
      engine::Object::DestroyImmediate(s);
    } else {
      EXPECT_EQ(engine::SceneManager::sceneCount(), before);
    }
    // Failed loads are expected here and their messages aren't examined, so the log is emptied to
    // keep it from growing.
    world.logs().Clear();
  }
  // The mutations should still leave some files loadable, or the test only exercises the parser.
  EXPECT_GT(loaded, 0);
}

// Files made to hurt: nesting that would take the stack, values that would take minutes or
// all the memory, templates from outside the data folder, keys given twice. Each load fails
// at once with the file named and leaves nothing behind.
TEST(SceneFuzz, HostileFilesFailWithTheFileNamedAndLeaveNothing) {
  engine::testing::World world;
  engine::DataDirectory::SetRoot(world.dataDir());
  engine::SceneManager::SetBuildList({"scenes/Hostile.json"});
  scenetest::WriteFile(world.dataDir(), "Outside.json", R"({"root": {"name": "Stolen"}})");
  // This path leads to a file that exists and holds a well-formed template, so its refusal has to
  // come from the rule about paths and not from a missing file.
  const std::string absolute = (world.dataDir() / "Outside.json").string();
  // Wraps the text of one component in a scene with a single object, so that most rows spell out
  // just the part that matters.
  auto scene = [](const std::string& components) {
    return R"({"objects": [{"name": "Hub", "components": [)" + components + "]}]}";
  };
  // Far beyond the 256 levels allowed. The brackets in the rows below are balanced, so depth is
  // what makes those texts unacceptable.
  constexpr int kDeep = 100000;
  // The text is a std::string because several rows are put together at run time. The expected
  // messages echo the value as it was parsed: 1e8 is a floating-point number and prints as
  // 100000000.0, while -2147483648 stays whole. The particle row asks for 1000000 where the field
  // takes at most 100000. For the absolute path just the leading slash is matched, since the rest
  // depends on where the world keeps its data.
  const struct {
    const char* what;
    std::string text;
    const char* message;
  } cases[] = {
      {"nested arrays",
       scene(R"({"type": "Probe", "fields": {"_grid": )" + std::string(kDeep, '[') + std::string(kDeep, ']') +
             "}}"),
       "arrays and objects are nested deeper than 256 levels"},
      {"nested objects",
       scene(R"({"type": "Probe", "fields": {"_record": )" +
             [] {
               std::string t;
               for (int i = 0; i < kDeep; ++i) t += "{\"a\":";
               return t + "1" + std::string(kDeep, '}');
             }() +
             "}}"),
       "arrays and objects are nested deeper than 256 levels"},
      {"a collider of 1e8", scene(R"({"type": "BoxCollider", "fields": {"size": [1e8, 1, 1]}})"),
       "[BoxCollider].size: 100000000.0 is out of range"},
      {"a collider of -2147483648",
       scene(R"({"type": "BoxCollider", "fields": {"size": [-2147483648, 1, 1]}})"),
       "[BoxCollider].size: -2147483648 is out of range"},
      {"a million particles", scene(R"({"type": "ParticleSystem", "fields": {"maxParticles": 1000000}})"),
       "[ParticleSystem].maxParticles: 1000000 is out of range: this field takes 0 to 100000"},
      {"a floor scaled by 1e8", R"({"objects": [{"name": "Floor", "transform": {"scale": [1e8, 1, 1e8]}}]})",
       "Floor transform: scale [100000000.0,1,100000000.0] is out of range"},
      {"a float beyond a float", scene(R"({"type": "Probe", "fields": {"_speed": 1e39}})"),
       "[Probe]._speed: 1e+39 is out of range for a float"},
      {"a template above the data folder", R"({"objects": [{"template": "../Outside.json"}]})",
       "stays inside it, not '../Outside.json'"},
      {"a template climbing out through a folder",
       R"({"objects": [{"template": "templates/../../Outside.json"}]})",
       "stays inside it, not 'templates/../../Outside.json'"},
      {"a template by absolute path", R"({"objects": [{"template": ")" + absolute + R"("}]})",
       "stays inside it, not '/"},
      {"a template reference out of the folder",
       scene(R"({"type": "Probe", "fields": {"_template": {"template": "../Outside.json"}}})"),
       "stays inside it, not '../Outside.json'"},
      {"a key given twice", R"({"objects": [], "objects": [{"name": "Second"}]})",
       "the key \"objects\" is given twice in this object"},
  };
  // Taken once before the loop: no row may load, so the count has to stay the same through the
  // whole table.
  const int before = engine::SceneManager::sceneCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    world.logs().Clear();
    scenetest::WriteFile(world.dataDir(), "scenes/Hostile.json", c.text);
    EXPECT_EQ(engine::SceneManager::LoadScene(0, engine::LoadSceneMode::Additive), nullptr);
    EXPECT_EQ(engine::SceneManager::sceneCount(), before);
    // Ends the test if there isn't exactly one message, which also makes the front() call below
    // valid.
    ASSERT_EQ(world.logs().entries().size(), 1u);
    const std::string& error = world.logs().entries().front().message;
    // The prefix must name the scene being loaded, even in the rows where the trouble lies in a
    // template path inside it.
    EXPECT_NE(error.find("scenes/Hostile.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}
