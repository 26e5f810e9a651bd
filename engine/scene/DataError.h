#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A problem in a data file. Its message names the file and the place inside it, so the one
// line in the log is enough to find and fix the data:
//   scenes/Shop.json: Root/Player [PlayerMotor]._speed: expected a number, got a string
class DataError : public std::runtime_error {
 public:
  DataError(std::string file, std::string path, std::string problem);

  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  const std::string& problem() const { return problem_; }

  // The loaders fill in the outer context as the error travels up.
  DataError WithFile(const std::string& file) const;
  DataError WithOuterPath(const std::string& outer) const;

 private:
  static std::string Compose(const std::string& file, const std::string& path, const std::string& problem);
  std::string file_;
  std::string path_;
  std::string problem_;
};

}  // namespace engine
