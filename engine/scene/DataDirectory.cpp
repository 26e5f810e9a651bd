/*
 * Keeps one process-wide root path and converts between paths relative to it and full paths. The
 * default holds until SetRoot replaces it, and a StaticReset hook brings it back.
 */
#include "engine/scene/DataDirectory.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
std::filesystem::path& RootStorage() {
  // Built on first use, so it is ready even when another static initialiser asks for the root
  // first.
  static std::filesystem::path root = DataDirectory::DefaultRoot();
  return root;
}
StaticReset reset([] { DataDirectory::ResetRoot(); });
}  // namespace

std::filesystem::path DataDirectory::DefaultRoot() {
#ifdef TOYSHOP_SOURCE_DIR
  return std::filesystem::path(TOYSHOP_SOURCE_DIR) / "data";
#else
  return std::filesystem::current_path() / "data";
#endif
}

const std::filesystem::path& DataDirectory::Root() {
  return RootStorage();
}

void DataDirectory::SetRoot(std::filesystem::path root) {
  RootStorage() = std::move(root);
}

void DataDirectory::ResetRoot() {
  RootStorage() = DefaultRoot();
}

std::filesystem::path DataDirectory::Resolve(const std::string& relative) {
  std::filesystem::path p(relative);
  if (p.is_absolute()) return p;
  return Root() / p;
}

std::string DataDirectory::Relative(const std::filesystem::path& path) {
  std::error_code ec;
  auto rel = std::filesystem::relative(path, Root(), ec);
  if (ec || rel.empty()) return path.generic_string();
  std::string s = rel.generic_string();
  // A leading ".." means the path climbs out of the root: with root /game/data, /other/a.json
  // becomes ../../other/a.json and is returned as given.
  if (s.rfind("..", 0) == 0) return path.generic_string();
  return s;
}

}  // namespace engine
