/*
 * Builds one quoted shell command from the arguments, runs it to its end and returns the exit code
 * with the combined output.
 */
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

// Runs the built toyshop executable as a player's shell would and keeps what it printed.
namespace toyshoptest {

struct ProcessResult {
  int exitCode = -1;
  std::string output;
};

inline std::string Quote(const std::string& s) {
  std::string out = "'";
  // A quote inside closes the string, adds an escaped quote and opens it again: it's becomes
  // 'it'\''s'.
  for (char ch : s) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return out + "'";
}

inline ProcessResult RunToyshop(const std::vector<std::string>& args) {
  std::string command = Quote(TOYSHOP_EXE);
  for (const auto& a : args) command += " " + Quote(a);
  // Both streams share one pipe, so messages on stderr are found in output too.
  command += " 2>&1";
  ProcessResult run;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buf[512];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) run.output.append(buf, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace toyshoptest
