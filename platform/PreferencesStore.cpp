#include "platform/PreferencesStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

namespace platform {

namespace {

// Kinds as stored in the `kind` column; SQLite's own column type can't be trusted to keep
// a float apart from an integer once it has been through a REAL column.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

std::string DbError(sqlite3* db, int rc) {
  if (db) return sqlite3_errmsg(db);
  return sqlite3_errstr(rc);
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* msg = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (rc == SQLITE_OK) return true;
  error = msg ? msg : sqlite3_errstr(rc);
  sqlite3_free(msg);
  return false;
}

std::string Timestamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Renames the unusable file (and the journal files that belong to it) out of the way, so the
// player's old data stays on disk for a look later instead of being overwritten.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo, std::string& error) {
  std::string base = file.string() + ".broken-" + Timestamp();
  std::filesystem::path target = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n)
    target = base + "-" + std::to_string(n);
  std::filesystem::rename(file, target, ec);
  if (ec) {
    error = "can't move it aside: " + ec.message();
    return false;
  }
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::filesystem::path side = file.string() + suffix;
    if (std::filesystem::exists(std::filesystem::symlink_status(side, ec)))
      std::filesystem::rename(side, target.string() + suffix, ec);
  }
  movedTo = target;
  return true;
}

}  // namespace

struct PreferencesStore::Statements {
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  ~Statements() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(erase);
  }
};

PreferencesStore::PreferencesStore(std::filesystem::path file) : file_(std::move(file)) {}

PreferencesStore::~PreferencesStore() {
  CloseFile();
}

void PreferencesStore::CloseFile() {
  statements_.reset();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

PreferencesStore::OpenResult PreferencesStore::Open(const std::filesystem::path& dataDir) {
  OpenResult out;
  OpenReport& result = out.report;
  result.file = dataDir / kFileName;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    result.message = "can't create the data directory " + dataDir.string() + ": " + ec.message();
    return out;
  }

  std::unique_ptr<PreferencesStore> store(new PreferencesStore(result.file));
  std::string error;
  if (store->OpenFile(error)) {
    result.status = OpenStatus::Opened;
    out.store = std::move(store);
    return out;
  }
  store->CloseFile();
  result.message = error;

  std::string moveError;
  if (!MoveAside(result.file, result.movedAside, moveError)) {
    result.message += "; " + moveError;
    return out;
  }
  std::string freshError;
  if (!store->OpenFile(freshError)) {
    store->CloseFile();
    result.message += "; a fresh store failed too: " + freshError;
    return out;
  }
  result.status = OpenStatus::Recovered;
  out.store = std::move(store);
  return out;
}

bool PreferencesStore::OpenFile(std::string& error) {
  std::error_code ec;
  if (std::filesystem::exists(file_, ec) && !std::filesystem::is_regular_file(file_, ec)) {
    error = "it is not a regular file";
    return false;
  }
  int rc = sqlite3_open_v2(file_.c_str(), &db_,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    error = DbError(db_, rc);
    return false;
  }
  // A commit that finds the file locked (a second copy of the game) fails at once and is
  // retried next frame: a frame never waits on the disk lock.
  sqlite3_busy_timeout(db_, 0);
  // WAL keeps every commit atomic across a kill; NORMAL sync skips the per-commit fsync that
  // would stall every frame, at the price of the last commits on a power cut, not a torn file.
  if (!Exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", error)) return false;

  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) {
    error = DbError(db_, rc);
    return false;
  }
  rc = sqlite3_step(check);
  std::string verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
  if (rc != SQLITE_ROW) verdict = DbError(db_, rc);
  sqlite3_finalize(check);
  if (verdict != "ok") {
    error = verdict;
    return false;
  }

  if (!Exec(db_,
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
            "WITHOUT ROWID",
            error))
    return false;

  sqlite3_stmt* select = nullptr;
  rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
  if (rc != SQLITE_OK) {
    error = DbError(db_, rc);
    return false;
  }
  loaded_.clear();
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    switch (sqlite3_column_int(select, 1)) {
      case kInt:
        loaded_[key] = static_cast<int>(sqlite3_column_int64(select, 2));
        break;
      case kFloat:
        loaded_[key] = static_cast<float>(sqlite3_column_double(select, 2));
        break;
      case kString: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        loaded_[key] = std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
        break;
      }
      default:
        break;  // a kind this build doesn't know: left alone on disk, invisible to the game
    }
  }
  if (rc != SQLITE_DONE) error = DbError(db_, rc);
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) return false;
  return Prepare(error);
}

bool PreferencesStore::Prepare(std::string& error) {
  statements_ = std::make_unique<Statements>();
  int rc = sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                              SQLITE_PREPARE_PERSISTENT, &statements_->upsert, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                            &statements_->erase, nullptr);
  if (rc != SQLITE_OK) {
    error = DbError(db_, rc);
    return false;
  }
  return true;
}

bool PreferencesStore::Commit(
    bool clearFirst, const std::map<std::string, std::optional<PreferenceValue>, std::less<>>& changes,
    std::string& error) {
  if (!db_) {
    error = "the store is closed";
    return false;
  }
  if (!Exec(db_, "BEGIN IMMEDIATE", error)) return false;
  auto fail = [&](int rc) {
    error = DbError(db_, rc);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };
  if (clearFirst) {
    int rc = sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  for (const auto& [key, value] : changes) {
    sqlite3_stmt* st = value ? statements_->upsert : statements_->erase;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (const int* i = std::get_if<int>(&*value)) {
        sqlite3_bind_int(st, 2, kInt);
        sqlite3_bind_int(st, 3, *i);
      } else if (const float* f = std::get_if<float>(&*value)) {
        sqlite3_bind_int(st, 2, kFloat);
        sqlite3_bind_double(st, 3, *f);
      } else {
        const auto& s = std::get<std::string>(*value);
        sqlite3_bind_int(st, 2, kString);
        sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE) return fail(rc);
  }
  int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  return true;
}

}  // namespace platform
