/*
 * Turns each service's calls into lines of JSON text, kept in a bounded history and, while a
 * directory is set, also queued for that service's file. The logs are made on first use and share
 * one map and one directory. Write queues a line and makes sure the current engine has a flusher;
 * the flusher's hook then empties all queues through FlushAll at the end of the frame. Its
 * destructor and the static reset flush too, so lines still queued at those moments are written as
 * well.
 */
#include "platform/SdkCallLog.h"

#include <cstdio>
#include <map>
#include <memory>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace platform {

namespace {

struct State {
  std::map<std::string, std::unique_ptr<SdkCallLog>, std::less<>> logs;
  std::filesystem::path dir;
};

State& S() {
  static State state;
  return state;
}

// The engine that already has a flusher, so Write asks for the system only when the engine has
// changed. The destructor clears it only if it still names its own engine, because a newer one may
// have taken its place.
engine::Engine* flushedEngine = nullptr;

// Writes the frame's lines at its very end, after the stand-ins' callbacks of that frame and
// just before the preferences commit, and once more when the engine shuts down.
class SdkCallLogFlusher : public engine::EngineSystem {
 public:
  static constexpr int kHookOrder = 950000;

  explicit SdkCallLogFlusher(engine::Engine& engine) : engine_(engine) {
    flushedEngine = &engine;
    engine.AddHook(
        engine::FramePhase::EndOfFrame, [] { SdkCallLog::FlushAll(); }, kHookOrder);
  }
  ~SdkCallLogFlusher() override {
    if (flushedEngine == &engine_) flushedEngine = nullptr;
    SdkCallLog::FlushAll();
  }

 private:
  engine::Engine& engine_;
};

// The flush has to come first: once the directory is empty, Flush returns without writing.
// Clearing the map also ends every reference that For has handed out.
engine::StaticReset reset([] {
  SdkCallLog::FlushAll();
  S().logs.clear();
  S().dir.clear();
});

}  // namespace

SdkCallLog& SdkCallLog::For(std::string_view service) {
  auto& logs = S().logs;
  auto it = logs.find(service);
  if (it == logs.end())
    it = logs.emplace(std::string(service), std::make_unique<SdkCallLog>(std::string(service))).first;
  return *it->second;
}

void SdkCallLog::SetDirectory(const std::filesystem::path& dir) {
  S().dir = dir;
}

const std::filesystem::path& SdkCallLog::directory() {
  return S().dir;
}

void SdkCallLog::FlushAll() {
  for (auto& [name, log] : S().logs) log->Flush();
}

std::filesystem::path SdkCallLog::file() const {
  return S().dir.empty() ? std::filesystem::path() : S().dir / (service_ + ".jsonl");
}

void SdkCallLog::Write(std::string_view call, const engine::Json& fields) {
  engine::Json line = engine::Json::object();
  line["frame"] = engine::Time::frameCount;
  line["call"] = std::string(call);
  // Anything but an object adds no fields. A member called "frame" or "call" would replace the
  // value set above.
  if (fields.is_object())
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  std::string text = line.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
  lines_.push_back(text);
  if (lines_.size() > kKeptLines) lines_.pop_front();
  // A line written while no directory is set is never queued, so setting one later doesn't bring
  // it to the file.
  if (S().dir.empty()) return;
  unwritten_.push_back(std::move(text));
  engine::Engine* e = engine::Engine::Current();
  if (e && e != flushedEngine) e->System<SdkCallLogFlusher>();
}

std::vector<engine::Json> SdkCallLog::Entries() const {
  std::vector<engine::Json> out;
  out.reserve(lines_.size());
  for (const std::string& l : lines_) out.push_back(engine::Json::parse(l));
  return out;
}

void SdkCallLog::Flush() {
  if (unwritten_.empty() || S().dir.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(S().dir, ec);
  const std::filesystem::path path = file();
  std::FILE* f = std::fopen(path.c_str(), "ab");
  bool ok = f != nullptr;
  for (std::size_t i = 0; ok && i < unwritten_.size(); ++i) {
    ok = std::fwrite(unwritten_[i].data(), 1, unwritten_[i].size(), f) == unwritten_[i].size() &&
         std::fputc('\n', f) != EOF;
  }
  // Closing pushes out buffered bytes, so a full disk may show up only here and not in fwrite.
  if (f && std::fclose(f) != 0) ok = false;
  if (!ok && !warned_) {
    // The game plays on without the record; one warning is enough to tell why it is missing.
    engine::Log::Warning("SDK call log: can't write " + path.string() +
                         "; its lines are kept in memory only");
    warned_ = true;
  }
  // Cleared after a failure too, so the queue can't grow without end; failed lines are not tried
  // again.
  unwritten_.clear();
}

}  // namespace platform
