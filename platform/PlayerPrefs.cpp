#include "platform/PlayerPrefs.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace platform {

namespace {

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using ChangeMap = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

struct State {
  std::unordered_map<std::string, PreferenceValue, KeyHash, std::equal_to<>> values;
  // Keys the store holds numbers for that their type can't: present, read as the default.
  std::map<std::string, PreferencesStore::OutOfRange, std::less<>> outOfRange;
  std::unique_ptr<PreferencesStore> store;
  // What the store lacks of `values`: the last write or delete of each key since the last
  // commit, after a delete-all when `pendingClear` is set.
  ChangeMap pending;
  bool pendingClear = false;
  bool failing = false;

  ~State() {
    // The process is ending: save what is left without logging, the log may be gone.
    if (store && (pendingClear || !pending.empty())) {
      std::string error;
      store->Commit(pendingClear, pending, error);
    }
  }
};

State& S() {
  static State state;
  return state;
}

engine::Engine* hookedEngine = nullptr;

// Commits at the end of every frame of the engine it belongs to, and once more when that
// engine shuts down, so the writes of the last frame (and of the objects torn down with the
// scenes) reach the disk too.
class PrefsCommitter : public engine::EngineSystem {
 public:
  // After every other end-of-frame module, so their writes make this frame's commit.
  static constexpr int kHookOrder = 1000000;

  explicit PrefsCommitter(engine::Engine& engine) : engine_(engine) {
    hookedEngine = &engine;
    engine.AddHook(
        engine::FramePhase::EndOfFrame, [] { PlayerPrefs::Save(); }, kHookOrder);
  }
  ~PrefsCommitter() override {
    if (hookedEngine == &engine_) hookedEngine = nullptr;
    PlayerPrefs::Save();
  }

 private:
  engine::Engine& engine_;
};

void EnsureCommitHook() {
  engine::Engine* e = engine::Engine::Current();
  if (e && e != hookedEngine) e->System<PrefsCommitter>();
}

// `value` null records a delete.
void Record(std::string_view key, const PreferenceValue* value) {
  State& s = S();
  if (!s.store) return;
  auto it = s.pending.find(key);
  if (it == s.pending.end()) it = s.pending.emplace(std::string(key), std::nullopt).first;
  if (value)
    it->second.emplace(*value);
  else
    it->second.reset();
  EnsureCommitHook();
}

void ForgetOutOfRange(std::string_view key) {
  State& s = S();
  if (s.outOfRange.empty()) return;
  if (auto it = s.outOfRange.find(key); it != s.outOfRange.end()) s.outOfRange.erase(it);
}

// The warning is given once per key and run: reads of a key may come every frame.
template <class T>
T DefaultForOutOfRange(std::string_view key, T defaultValue) {
  State& s = S();
  auto it = s.outOfRange.find(key);
  if (it == s.outOfRange.end() || it->second.isFloat != std::is_same_v<T, float>) return defaultValue;
  if (!it->second.stored.empty()) {
    engine::Log::Warning("Preferences: the stored \"" + std::string(key) + "\" (" + it->second.stored +
                         ") is out of range for " + (it->second.isFloat ? "a float" : "a 32-bit integer") +
                         "; it reads as the default " + std::to_string(defaultValue));
    it->second.stored.clear();
  }
  return defaultValue;
}

template <class T>
void Set(std::string_view key, T value) {
  ForgetOutOfRange(key);
  State& s = S();
  auto it = s.values.find(key);
  if (it != s.values.end()) {
    if (const T* old = std::get_if<T>(&it->second); old && *old == value) return;
    it->second.template emplace<T>(std::move(value));
  } else {
    it = s.values.emplace(std::string(key), PreferenceValue(std::in_place_type<T>, std::move(value))).first;
  }
  Record(key, &it->second);
}

template <class T>
const T* Find(std::string_view key) {
  State& s = S();
  auto it = s.values.find(key);
  return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

engine::StaticReset reset([] {
  PlayerPrefs::Close();
  S().values.clear();
  S().outOfRange.clear();
});

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
  Set<int>(key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const int* v = Find<int>(key);
  return v ? *v : DefaultForOutOfRange(key, defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Set<float>(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const float* v = Find<float>(key);
  return v ? *v : DefaultForOutOfRange(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Set<std::string>(key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  return S().values.find(key) != S().values.end() || S().outOfRange.find(key) != S().outOfRange.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  State& s = S();
  auto it = s.values.find(key);
  const bool outOfRange = s.outOfRange.find(key) != s.outOfRange.end();
  if (it == s.values.end() && !outOfRange) return;
  if (it != s.values.end()) s.values.erase(it);
  ForgetOutOfRange(key);
  Record(key, nullptr);
}

void PlayerPrefs::DeleteAll() {
  State& s = S();
  s.values.clear();
  s.outOfRange.clear();
  if (!s.store) return;
  s.pending.clear();
  s.pendingClear = true;
  EnsureCommitHook();
}

void PlayerPrefs::Save() {
  State& s = S();
  if (!s.store || (!s.pendingClear && s.pending.empty())) return;
  std::string error;
  if (s.store->Commit(s.pendingClear, s.pending, error)) {
    s.pending.clear();
    s.pendingClear = false;
    if (s.failing) engine::Log::Info("Preferences: saving to " + s.store->file().string() + " works again");
    s.failing = false;
    return;
  }
  // Kept for the next frame: a locked or full disk must not cost the player progress.
  if (!s.failing)
    engine::Log::Warning("Preferences: can't save to " + s.store->file().string() + " (" + error +
                         "); the changes are kept and saving is retried every frame");
  s.failing = true;
}

PreferencesStore::OpenReport PlayerPrefs::Open(const std::filesystem::path& dataDir,
                                               std::chrono::milliseconds lockWait) {
  Close();
  State& s = S();
  auto opened = PreferencesStore::Open(dataDir, lockWait);
  const auto& r = opened.report;
  switch (r.status) {
    case PreferencesStore::OpenStatus::Opened:
      engine::Log::Info("Preferences: using " + r.file.string());
      break;
    case PreferencesStore::OpenStatus::Recovered:
      engine::Log::Warning("Preferences: the store " + r.file.string() + " could not be read (" + r.message +
                           "); it was moved aside to " + r.movedAside.string() +
                           " and a fresh store is used");
      break;
    default:
      engine::Log::Error("Preferences: " + r.message + "; progress of this run will not be saved");
      return r;
  }
  s.store = std::move(opened.store);
  auto loaded = s.store->TakeLoaded();
  // Anything written before the store opened wins over the file and goes into it.
  for (auto& [key, value] : s.values) s.pending.insert_or_assign(key, value);
  for (auto& [key, value] : loaded) s.values.emplace(key, std::move(value));
  for (auto& [key, number] : s.store->TakeOutOfRange())
    if (!s.values.count(key)) s.outOfRange.insert_or_assign(key, std::move(number));
  if (!s.pending.empty()) EnsureCommitHook();
  return r;
}

void PlayerPrefs::Close() {
  State& s = S();
  if (!s.store) return;
  Save();
  if (s.pendingClear || !s.pending.empty())
    engine::Log::Error("Preferences: " + std::to_string(s.pending.size()) +
                       " changes could not be saved to " + s.store->file().string());
  s.store.reset();
  s.pending.clear();
  s.pendingClear = false;
  s.failing = false;
}

bool PlayerPrefs::IsPersistent() {
  return S().store != nullptr;
}

std::filesystem::path PlayerPrefs::storePath() {
  return S().store ? S().store->file() : std::filesystem::path();
}

std::size_t PlayerPrefs::pendingCount() {
  return S().pending.size() + (S().pendingClear ? 1 : 0);
}

}  // namespace platform
