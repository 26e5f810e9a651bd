#pragma once

#include <chrono>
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
// next committed state, never a torn one. A file is only ever moved aside when it is damaged;
// a store that is busy, on a full disk or not writable is left alone, since the player's
// progress in it is fine and will be there next time.
class PreferencesStore {
 public:
  static constexpr const char* kFileName = "preferences.sqlite";

  // How long opening waits for a store that another copy of the game (or another program) has
  // locked before giving up on it for this run.
  static constexpr std::chrono::milliseconds kLockWait{2000};

  enum class OpenStatus {
    Opened,     // the existing store (or a new empty one) is in use
    Recovered,  // the file was damaged (SQLite and its integrity check agree): it was moved aside
                // and a fresh store is in use
    // In every case below no store is in use, the file is left as it was, and the caller keeps
    // the values in memory.
    Locked,    // another copy of the game or another program held it past the wait
    DiskFull,  // the disk has no room for the store's writes
    ReadOnly,  // the file or the data directory can't be written
    Failed,    // anything else
  };
  struct OpenReport {
    OpenStatus status = OpenStatus::Failed;
    std::filesystem::path file;
    std::filesystem::path movedAside;  // where a damaged file went (Recovered only)
    std::string message;               // what went wrong, naming the cause (all but Opened)
  };
  struct OpenResult {
    OpenReport report;
    std::unique_ptr<PreferencesStore> store;  // null unless Opened or Recovered
  };
  // A stored number the game's types can't hold (an integer beyond 32 bits, a float beyond a
  // float's range): kept on disk as it is, read as the caller's default.
  struct OutOfRange {
    bool isFloat = false;
    std::string stored;  // the stored value as text, for the warning
  };

  // Opens (creating it if needed) the store in `dataDir`, moving a damaged file aside.
  static OpenResult Open(const std::filesystem::path& dataDir,
                         std::chrono::milliseconds lockWait = kLockWait);

  // Why a step of opening failed; the opening code's own business.
  struct Problem;

  ~PreferencesStore();
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  const std::filesystem::path& file() const { return file_; }
  // Every key the file held when it was opened, handed over once.
  std::map<std::string, PreferenceValue, std::less<>> TakeLoaded() { return std::move(loaded_); }
  std::map<std::string, OutOfRange, std::less<>> TakeOutOfRange() { return std::move(outOfRange_); }

  // One frame's changes: a key with a value is written, a key without one is deleted; with
  // `clearFirst` every key is deleted before. All of it lands in one transaction or none of
  // it does. Returns false (with `error` filled) when nothing was written.
  bool Commit(bool clearFirst,
              const std::map<std::string, std::optional<PreferenceValue>, std::less<>>& changes,
              std::string& error);

 private:
  explicit PreferencesStore(std::filesystem::path file);
  bool OpenFile(std::chrono::milliseconds lockWait, Problem& problem);
  bool Load(Problem& problem);
  bool Prepare(Problem& problem);
  void CloseFile();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  struct Statements;
  std::unique_ptr<Statements> statements_;
  std::map<std::string, PreferenceValue, std::less<>> loaded_;
  std::map<std::string, OutOfRange, std::less<>> outOfRange_;
};

}  // namespace platform
