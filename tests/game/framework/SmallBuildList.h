#pragma once

#include <filesystem>
#include <fstream>

#include "engine/scene/DataDirectory.h"
#include "engine/scene/SceneManager.h"

namespace fwtest {

// A build list of two tiny scenes in the test's data directory, with the boot scene (index 0)
// loaded: enough for the scene controller to load and unload a game scene (index 1) for real.
inline void UseSmallBuildList(const std::filesystem::path& dataDir) {
  std::filesystem::create_directories(dataDir / "scenes");
  std::ofstream(dataDir / "scenes/Boot.json") << R"({"objects": []})";
  std::ofstream(dataDir / "scenes/Game.json") << R"({"objects": [{"name": "Floor"}]})";
  engine::DataDirectory::SetRoot(dataDir);
  engine::SceneManager::SetBuildList({"scenes/Boot.json", "scenes/Game.json"});
  engine::SceneManager::LoadScene(0);
}

}  // namespace fwtest
