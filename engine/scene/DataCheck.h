#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Loads every scene, template and asset under a data directory and lists what is wrong, one
// line per problem naming the file and the place in it. Used by `toyshop --check-data` and by
// the test that keeps data/ loadable. Runs in the current engine; the scenes are built aside
// and thrown away, so nothing of them wakes.
class DataCheck {
 public:
  struct Report {
    std::vector<std::string> problems;
    int filesChecked = 0;
  };
  static Report Run(const std::filesystem::path& root);
};

}  // namespace engine
