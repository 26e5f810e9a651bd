/*
 * Composes the message once, at construction, from file, place and problem. Adding context returns
 * a new error and leaves the existing one as it was.
 */
#include "engine/scene/DataError.h"

namespace engine {

// The base class is initialised first, so Compose reads the strings before they are moved into the
// members.
DataError::DataError(std::string file, std::string path, std::string problem)
    : std::runtime_error(Compose(file, path, problem)),
      file_(std::move(file)),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

std::string DataError::Compose(const std::string& file, const std::string& path, const std::string& problem) {
  std::string out = file.empty() ? std::string("<data>") : file;
  if (!path.empty()) out += ": " + path;
  return out + ": " + problem;
}

DataError DataError::WithFile(const std::string& file) const {
  // A file name that is already set wins, so outer loaders can't replace the one given closest to
  // the problem.
  return file_.empty() ? DataError(file, path_, problem_) : *this;
}

DataError DataError::WithOuterPath(const std::string& outer) const {
  if (outer.empty()) return *this;
  if (path_.empty()) return DataError(file_, outer, problem_);
  // Field paths start with '.' or '[' and join without a separator.
  char c = path_.front();
  std::string sep = (c == '.' || c == '[') ? "" : " ";
  return DataError(file_, outer + sep + path_, problem_);
}

}  // namespace engine
