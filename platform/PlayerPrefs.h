#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/PreferencesStore.h"

namespace platform {

// The game's key-value preferences. Reads come from memory; writes are collected and
// committed to the store once per frame, at the end of the frame, in one transaction (and at
// once by Save). With no store opened, which is how every test starts, the values live in
// memory only.
class PlayerPrefs {
 public:
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Commits the writes collected so far now instead of at the end of the frame.
  static void Save();

  // Opens the store in `dataDir` (committing and closing any open one first) and loads it;
  // values written before it opened are kept and saved into it. Logs what happened: a moved
  // aside file as a warning, a store that can't be had at all (locked, full disk, read-only,
  // anything else) as one error line naming the cause; the game then runs on memory only.
  // A stored number out of its type's range reads as the caller's default, with a warning.
  static PreferencesStore::OpenReport Open(const std::filesystem::path& dataDir,
                                           std::chrono::milliseconds lockWait = PreferencesStore::kLockWait);
  // Commits and closes the store; the values stay readable in memory.
  static void Close();
  static bool IsPersistent();
  // The open store's file, empty when running on memory only.
  static std::filesystem::path storePath();
  // Writes waiting for the next commit.
  static std::size_t pendingCount();
};

}  // namespace platform
