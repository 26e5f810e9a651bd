/*
 * Reads the source tree as text and reports includes that cross a layer boundary. Violations takes
 * each folder's rule, walks its headers and sources line by line, lets IncludedPath pull out the
 * named path and compares its start with the forbidden prefixes. One test runs this on the real
 * tree and wants nothing found; the other runs it on a small made-up tree, so that a checker that
 * finds nothing can't pass unnoticed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What a folder's files may not include: the engine and the platform know nothing of the game
// or the app, and the game draws nothing itself (no SDL, no GL, no renderer).
struct Rule {
  const char* folder;
  // Matched against the path as written, from its first character: "SDL" also covers names such as
  // SDL_ttf.h, while "GL/" needs the slash.
  std::vector<std::string_view> forbidden;  // path prefixes
  const char* why;
};

const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules{
      {"engine", {"game/", "app/"}, "the engine knows nothing of the game or the app"},
      {"platform", {"game/", "app/"}, "the platform knows nothing of the game or the app"},
      {"game", {"SDL", "GL/", "GLES", "engine/sdl/"}, "the game draws and plays through the engine"},
  };
  return rules;
}

// The path an include directive names ("#include <x>", "  #  include \"x\""), or empty.
std::string IncludedPath(std::string_view line) {
  // Works on line itself: it drops leading blanks, so each later step looks at the next meaningful
  // character.
  auto skipSpace = [&line] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skipSpace();
  if (line.empty() || line.front() != '#') return {};
  line.remove_prefix(1);
  skipSpace();
  if (!line.starts_with("include")) return {};
  line.remove_prefix(7);
  skipSpace();
  // Without an opening bracket or quote there is no path to name, as with #include SOME_MACRO.
  if (line.empty() || (line.front() != '<' && line.front() != '"')) return {};
  const char close = line.front() == '<' ? '>' : '"';
  line.remove_prefix(1);
  const auto end = line.find(close);
  return end == std::string_view::npos ? std::string() : std::string(line.substr(0, end));
}

// Every include that breaks a rule, as "file:line includes what (why)".
std::vector<std::string> Violations(const fs::path& root) {
  std::vector<std::string> out;
  for (const Rule& rule : Rules()) {
    const fs::path dir = root / rule.folder;
    if (!fs::is_directory(dir)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    // Directory iteration has no promised order; sorting gives the same report on each run, which
    // the exact comparison below needs.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file);
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        const std::string included = IncludedPath(line);
        if (included.empty()) continue;
        for (std::string_view prefix : rule.forbidden) {
          if (!included.starts_with(prefix)) continue;
          out.push_back(fs::relative(file, root).generic_string() + ":" + std::to_string(n) + " includes " +
                        included + " (" + rule.why + ")");
          // One report per include is enough, even if several prefixes match.
          break;
        }
      }
    }
  }
  return out;
}

TEST(LayersTest, NoLayerIncludesWhatLiesAboveIt) {
  std::string all;
  for (const std::string& v : Violations(TOYSHOP_SOURCE_DIR)) all += v + "\n";
  EXPECT_TRUE(all.empty()) << all;
}

TEST(LayersTest, TheCheckFindsEachKindOfBadInclude) {
  // The process id keeps test programs running at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("layers-" + std::to_string(::getpid()));
  auto write = [&](const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  };
  write("engine/core/A.cpp", "#include \"engine/core/A.h\"\n#include \"game/shop/Item.h\"\n");
  write("engine/ui/B.h", "#pragma once\n  #  include <app/CommandLine.h>\n");
  write("platform/C.cpp", "#include \"platform/C.h\"\n#include \"game/framework/Sounds.h\"\n");
  write("game/shop/D.cpp",
        "#include <SDL.h>\n#include <GL/gl.h>\n#include \"engine/sdl/Window.h\"\n"
        "#include \"engine/ui/Image.h\"\n// #include <SDL.h> in a comment is not an include\n");
  // Neither this .txt file nor the commented-out include in D.cpp may show up in the result.
  write("game/shop/E.txt", "#include \"engine/sdl/Window.h\"\n");
  const std::vector<std::string> found = Violations(root);
  // Removed before the comparison, so a mismatch leaves no folder behind.
  fs::remove_all(root);
  // The order is that of the rules, then the sorted files, then the lines.
  const std::vector<std::string> expected{
      "engine/core/A.cpp:2 includes game/shop/Item.h (the engine knows nothing of the game or the app)",
      "engine/ui/B.h:2 includes app/CommandLine.h (the engine knows nothing of the game or the app)",
      "platform/C.cpp:2 includes game/framework/Sounds.h (the platform knows nothing of the game or the app)",
      "game/shop/D.cpp:1 includes SDL.h (the game draws and plays through the engine)",
      "game/shop/D.cpp:2 includes GL/gl.h (the game draws and plays through the engine)",
      "game/shop/D.cpp:3 includes engine/sdl/Window.h (the game draws and plays through the engine)",
  };
  EXPECT_EQ(found, expected);
}

}  // namespace
