/*
 * Points the data root at the directory under test, walks the files below it and sends each to the
 * loader its top folder calls for. The asset database and the scene manager do the loading; the
 * code here picks the call and collects what it throws. A file that throws a DataError or another
 * standard exception becomes a report line, and the check goes on with the next one.
 */
#include "engine/scene/DataCheck.h"

#include <algorithm>

#include "engine/scene/AssetDatabase.h"
#include "engine/scene/DataDirectory.h"
#include "engine/scene/DataError.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

// The root is restored however the check ends.
struct RootScope {
  std::filesystem::path saved;
  explicit RootScope(const std::filesystem::path& root) : saved(DataDirectory::Root()) {
    DataDirectory::SetRoot(root);
  }
  ~RootScope() { DataDirectory::SetRoot(saved); }
};

// True when some part of the relative path starts with a dot, so scenes/.cache/a.json is skipped
// just like .gitignore.
bool Hidden(const std::filesystem::path& rel) {
  for (auto& part : rel)
    if (!part.empty() && part.string().front() == '.') return true;
  return false;
}

}  // namespace

DataCheck::Report DataCheck::Run(const std::filesystem::path& root) {
  Report report;
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) {
    report.problems.push_back(root.string() + ": no such data directory");
    return report;
  }
  // The switch comes before the database is asked for anything, because the paths passed to the
  // loaders below are relative to the new root.
  RootScope scope(root);
  AssetDatabase& db = AssetDatabase::Get();
  for (auto& p : db.IndexProblems()) report.problems.push_back(p);

  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  if (ec) report.problems.push_back(root.string() + ": can't list the directory (" + ec.message() + ")");
  // Directory iteration has no defined order; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());

  // The game starts from the first scene of the build list; one without objects starts nothing.
  const auto& buildList = SceneManager::buildList();
  const std::string boot = buildList.empty() ? "" : buildList.front();

  for (const auto& f : files) {
    const auto rel = std::filesystem::relative(f, root, ec);
    const std::string relText = rel.generic_string();
    if (Hidden(rel) || relText == "README.md") continue;
    const std::string top = rel.begin() != rel.end() ? rel.begin()->string() : std::string();
    const bool json = f.extension() == ".json";
    ++report.filesChecked;
    try {
      if (top == "scenes" && json) {
        // Zero objects is a problem for the boot scene alone; other scenes may be empty.
        if (SceneManager::CheckSceneFile(relText) == 0 && relText == boot)
          report.problems.push_back(relText +
                                    ": the boot scene has no objects, so the game has nothing to start");
      } else if (top == "templates" && json) {
        db.LoadTemplate(relText);
      } else if (top == "assets") {
        // Assets are loaded by name, not by path: assets/sprites/YellowToy.png is asked for as
        // sprites/YellowToy.
        auto sub = std::filesystem::relative(f, root / "assets", ec);
        db.LoadAsset((sub.parent_path() / sub.stem()).generic_string());
      } else {
        // Takes back the count made above, since no loader handles this file.
        --report.filesChecked;
        report.problems.push_back(
            relText +
            ": not a scene, template or asset (data/ holds scenes/*.json, templates/*.json "
            "and assets/)");
      }
    } catch (const DataError& e) {
      report.problems.push_back(e.what());
    } catch (const std::exception& e) {
      report.problems.push_back(relText + ": " + e.what());
    }
  }
  return report;
}

}  // namespace engine
