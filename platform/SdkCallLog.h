#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Json.h"

namespace platform {

// The record of what the game asked of one SDK stand-in and what came back: one JSON object
// per line, {"frame": ..., "call": ..., then the call's own fields}, appended to
// <data dir>/sdk/<service>.jsonl and flushed at the end of every frame, so a crash loses at
// most the frame it happened in. Text that isn't valid UTF-8 is written with replacement
// characters rather than refused.
//
// A new stand-in writes through its own log: SdkCallLog::For("store").Write("buy",
// {{"product", id}, {"result", "ok"}}). With no directory set (every test starts so) the
// lines stay in memory only; lines() holds the latest of them either way.
class SdkCallLog {
 public:
  static constexpr std::size_t kKeptLines = 10000;

  static SdkCallLog& For(std::string_view service);
  // Where every service's file goes for the lines written from now on; empty keeps them in
  // memory only.
  static void SetDirectory(const std::filesystem::path& dir);
  static const std::filesystem::path& directory();
  // Writes every service's waiting lines now; the engine does it at the end of each frame.
  static void FlushAll();

  // `fields` is an object whose members follow "frame" and "call" in their order.
  void Write(std::string_view call, const engine::Json& fields = engine::Json::object());

  const std::string& service() const { return service_; }
  const std::deque<std::string>& lines() const { return lines_; }
  // The kept lines parsed back, for tests and the mediation debugger.
  std::vector<engine::Json> Entries() const;
  std::filesystem::path file() const;

  explicit SdkCallLog(std::string service) : service_(std::move(service)) {}

 private:
  void Flush();

  std::string service_;
  std::deque<std::string> lines_;
  std::vector<std::string> unwritten_;
  bool warned_ = false;
};

}  // namespace platform
