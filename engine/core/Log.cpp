/*
 * Writes each entry to stderr while the console flag is on, then hands it to the registered sinks.
 * The level helpers all funnel into Write, and file sinks and captures are ordinary sinks added
 * through AddSink. Everything shares the one LogState.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>

namespace engine {

namespace {
struct LogState {
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool console = true;
};
// Built on first use, so logging works even from another file's static initialiser.
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::Info(std::string_view message) {
  Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
  Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
  LogEntry entry{level, std::string(message)};
  auto& s = State();
  if (s.console) {
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
  }
  // Copy: a sink may add or remove sinks.
  auto sinks = s.sinks;
  // The map is ordered by id, so sinks hear an entry in the order they were added. One removed
  // during this loop still gets the current entry.
  for (auto& [id, sink] : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  // Ids start at 1 and aren't reused after removal, so none matches the -1 of a failed
  // AddFileSink.
  int id = s.nextId++;
  s.sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  State().sinks.erase(id);
}

int Log::AddFileSink(const std::string& path) {
  auto file = std::make_shared<std::ofstream>(path, std::ios::app);
  if (!*file) return -1;
  // The stream is shared because std::function needs a copyable callable; the file closes when the
  // last copy of the sink goes.
  return AddSink([file](const LogEntry& e) {
    *file << '[' << LevelName(e.level) << "] " << e.message << '\n';
    file->flush();
  });
}

void Log::SetConsole(bool on) {
  State().console = on;
}

LogCapture::LogCapture() {
  // The sink holds this object's address, so the destructor must remove it.
  sink_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(sink_);
}

int LogCapture::Count(LogLevel level, std::string_view message) const {
  int n = 0;
  for (auto& e : entries_)
    if (e.level == level && e.message == message) ++n;
  return n;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (auto& e : entries_)
    if (e.level == level && e.message.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
