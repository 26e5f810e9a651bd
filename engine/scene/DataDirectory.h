#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where scenes, templates and assets are read from. By default the repository's data/ folder
// (found through the source directory the build was configured from), so the game, the tests
// and the tools all read the same files. Tests and `toyshop --check-data DIR` point it
// elsewhere; the test harness puts it back before each test.
class DataDirectory {
 public:
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);
  static void ResetRoot();
  static std::filesystem::path DefaultRoot();

  // A data-relative path ("scenes/Shop.json") made absolute under the root; absolute paths
  // are kept as they are.
  static std::filesystem::path Resolve(const std::string& relative);
  // The path as the data files and messages write it: relative to the root with '/'
  // separators when it lies under the root, else as given.
  static std::string Relative(const std::filesystem::path& path);
};

}  // namespace engine
