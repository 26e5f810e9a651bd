#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The game's log. Messages go to every registered sink; with no sink they go to stderr.
// The game's exact log lines are part of its behaviour, so sinks receive them unchanged.
class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // A sink that appends "[info] message" lines to a file; returns its id, or -1 when the file
  // can't be opened.
  static int AddFileSink(const std::string& path);
  // Whether messages also go to stderr (on by default; the test harness turns it off).
  static void SetConsole(bool on);

  static const char* LevelName(LogLevel level);
};

// Collects log entries while it lives; the test harness uses one per test.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  // How many entries have exactly this level and text.
  int Count(LogLevel level, std::string_view message) const;
  // Whether any entry of this level contains the text.
  bool Contains(LogLevel level, std::string_view fragment) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int sink_ = -1;
};

}  // namespace engine
