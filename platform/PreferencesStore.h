#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/PreferenceValue.h"

struct sqlite3;

namespace platform {

// The on-disk side of the preferences: one SQLite file in the data directory. The file is
// written in WAL mode, so a process killed at any point leaves either the previous or the
// next committed state, never a torn one.
class PreferencesStore {
 public:
  static constexpr const char* kFileName = "preferences.sqlite";

  enum class OpenStatus {
    Opened,     // the existing store (or a new empty one) is in use
    Recovered,  // the file was unusable: it was moved aside and a fresh store is in use
    Failed,     // no store could be opened at all; the caller keeps the values in memory
  };
  struct OpenReport {
    OpenStatus status = OpenStatus::Failed;
    std::filesystem::path file;
    std::filesystem::path movedAside;  // where an unusable file went (Recovered only)
    std::string message;               // what went wrong (Recovered and Failed)
  };
  struct OpenResult {
    OpenReport report;
    std::unique_ptr<PreferencesStore> store;  // null when Failed
  };

  // Opens (creating it if needed) the store in `dataDir`, moving an unreadable file aside.
  static OpenResult Open(const std::filesystem::path& dataDir);

  ~PreferencesStore();
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  const std::filesystem::path& file() const { return file_; }
  // Every key the file held when it was opened, handed over once.
  std::map<std::string, PreferenceValue, std::less<>> TakeLoaded() { return std::move(loaded_); }

  // One frame's changes: a key with a value is written, a key without one is deleted; with
  // `clearFirst` every key is deleted before. All of it lands in one transaction or none of
  // it does. Returns false (with `error` filled) when nothing was written.
  bool Commit(bool clearFirst,
              const std::map<std::string, std::optional<PreferenceValue>, std::less<>>& changes,
              std::string& error);

 private:
  explicit PreferencesStore(std::filesystem::path file);
  bool OpenFile(std::string& error);
  bool Prepare(std::string& error);
  void CloseFile();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  struct Statements;
  std::unique_ptr<Statements> statements_;
  std::map<std::string, PreferenceValue, std::less<>> loaded_;
};

}  // namespace platform
