#include "platform/PreferencesStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <string_view>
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

// Why a step of opening failed: SQLite's primary result code (0 when the failure is not
// SQLite's), the OS error behind it when there is one, and SQLite's or the OS's message.
struct PreferencesStore::Problem {
  int code = SQLITE_OK;
  int sysErrno = 0;
  std::string message;
  // The file itself looks bad: not a database, or the quick check found damage.
  bool suspectDamage = false;
};

namespace {

using Problem = PreferencesStore::Problem;
using OpenStatus = PreferencesStore::OpenStatus;

Problem SqliteProblem(sqlite3* db, int rc) {
  Problem p;
  p.code = (db ? sqlite3_extended_errcode(db) : rc) & 0xff;
  p.sysErrno = db ? sqlite3_system_errno(db) : 0;
  p.message = DbError(db, rc);
  p.suspectDamage = p.code == SQLITE_NOTADB || p.code == SQLITE_CORRUPT;
  return p;
}

Problem OsProblem(int err) {
  Problem p;
  p.sysErrno = err;
  p.message = std::strerror(err);
  return p;
}

bool IsFullDisk(const Problem& p) {
  return p.code == SQLITE_FULL || p.sysErrno == ENOSPC || p.sysErrno == EDQUOT;
}

bool IsNotWritable(const Problem& p) {
  return p.code == SQLITE_READONLY || p.code == SQLITE_PERM || p.sysErrno == EACCES || p.sysErrno == EPERM ||
         p.sysErrno == EROFS;
}

// Tries what the store's journal needs of the directory, making a file in it, so a read-only
// directory is named as the cause (SQLite only says that it can't open the file).
bool CheckDirectoryWritable(const std::filesystem::path& dir, Problem& problem) {
  std::string probe = (dir / (std::string(PreferencesStore::kFileName) + ".probe-")).string() +
                      std::to_string(static_cast<long>(getpid()));
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EEXIST) return true;  // a probe left by a killed run: the directory takes files
  if (fd < 0) {
    problem = OsProblem(errno);
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// The store and its journal files must be writable as well; SQLite would otherwise open the
// store read-only without a word and fail at the first save.
bool CheckFilesWritable(const std::filesystem::path& file, std::filesystem::path& culprit, Problem& problem) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::path f = file.string() + suffix;
    int fd = ::open(f.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
      ::close(fd);
      continue;
    }
    if (errno == ENOENT) continue;
    culprit = f;
    problem = OsProblem(errno);
    return false;
  }
  return true;
}

// A second opinion on a file that failed to open as a store: SQLite's full integrity check on a
// separate read-only connection. True when it agrees that the file is damaged; otherwise
// `other` says why that check could not run (a lock, say) or is empty when it finds the file
// sound.
bool ConfirmDamaged(const std::filesystem::path& file, std::chrono::milliseconds lockWait, Problem& other) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  bool damaged = false;
  auto judge = [&](int code) {
    Problem p = SqliteProblem(db, code);
    damaged = p.suspectDamage;
    if (!damaged) other = p;
  };
  if (rc != SQLITE_OK) {
    judge(rc);
  } else {
    sqlite3_busy_timeout(db, static_cast<int>(lockWait.count()));
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
      const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
      damaged = !verdict || std::string_view(verdict) != "ok";
    } else {
      judge(rc);
    }
    sqlite3_finalize(check);
  }
  sqlite3_close_v2(db);
  return damaged;
}

}  // namespace

PreferencesStore::OpenResult PreferencesStore::Open(const std::filesystem::path& dataDir,
                                                    std::chrono::milliseconds lockWait) {
  OpenResult out;
  OpenReport& result = out.report;
  result.file = dataDir / kFileName;
  const std::string where = result.file.string();
  // Sorts a problem into what the player is told; the file is never touched on any of them.
  auto leave = [&](const Problem& p, const std::string& what) {
    if (p.code == SQLITE_BUSY || p.code == SQLITE_LOCKED) {
      result.status = OpenStatus::Locked;
      result.message =
          "the store " + where + " is locked: another copy of the game (or another program) holds it";
    } else if (IsFullDisk(p)) {
      result.status = OpenStatus::DiskFull;
      result.message = "the disk is full: " + what + " can't be written (" + p.message + ")";
    } else if (IsNotWritable(p)) {
      result.status = OpenStatus::ReadOnly;
      result.message = what + " can't be written (" + p.message + ")";
    } else {
      result.status = OpenStatus::Failed;
      result.message = "no store could be opened as " + where + " (" + p.message + ")";
    }
  };

  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    Problem p = OsProblem(ec.value());
    p.message = ec.message();
    if (IsFullDisk(p) || IsNotWritable(p)) {
      leave(p, "the data directory " + dataDir.string());
      return out;
    }
    result.message = "no store could be opened in " + dataDir.string() +
                     " (can't create the data directory: " + ec.message() + ")";
    return out;
  }
  Problem problem;
  if (!CheckDirectoryWritable(dataDir, problem)) {
    leave(problem, "the data directory " + dataDir.string());
    return out;
  }
  if (std::filesystem::exists(std::filesystem::symlink_status(result.file, ec)) &&
      !std::filesystem::is_regular_file(result.file, ec)) {
    result.message = "no store could be opened as " + where + " (it is not a regular file)";
    return out;
  }
  std::filesystem::path culprit;
  if (!CheckFilesWritable(result.file, culprit, problem)) {
    leave(problem, "the store " + culprit.string());
    return out;
  }

  std::unique_ptr<PreferencesStore> store(new PreferencesStore(result.file));
  if (store->OpenFile(lockWait, problem)) {
    result.status = OpenStatus::Opened;
    out.store = std::move(store);
    return out;
  }
  store->CloseFile();
  if (!problem.suspectDamage) {
    leave(problem, "the store " + where);
    return out;
  }
  Problem other;
  if (!ConfirmDamaged(result.file, lockWait, other)) {
    if (!other.message.empty()) {
      leave(other, "the store " + where);
      return out;
    }
    // SQLite's two checks disagree: the safe side is to leave the file for the next run.
    result.message = "no store could be opened as " + where + " (" + problem.message +
                     "; its integrity check finds it sound)";
    return out;
  }

  result.message = problem.message;
  std::string moveError;
  if (!MoveAside(result.file, result.movedAside, moveError)) {
    result.message = "no store could be opened as " + where + " (" + problem.message + "; " + moveError + ")";
    return out;
  }
  Problem fresh;
  if (!store->OpenFile(lockWait, fresh)) {
    store->CloseFile();
    leave(fresh, "the store " + where);
    result.message += " after the damaged store was moved aside to " + result.movedAside.string();
    return out;
  }
  result.status = OpenStatus::Recovered;
  out.store = std::move(store);
  return out;
}

bool PreferencesStore::OpenFile(std::chrono::milliseconds lockWait, Problem& problem) {
  int rc = sqlite3_open_v2(file_.c_str(), &db_,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    problem = SqliteProblem(db_, rc);
    return false;
  }
  if (sqlite3_db_readonly(db_, "main") == 1) {
    problem.code = SQLITE_READONLY;
    problem.message = "SQLite opens it read-only";
    return false;
  }
  // Two copies started together, or another program reading the file, hold it for a moment:
  // worth a short wait here, before the game runs.
  sqlite3_busy_timeout(db_, static_cast<int>(lockWait.count()));
  auto exec = [&](const char* sql) {
    int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) problem = SqliteProblem(db_, code);
    return code == SQLITE_OK;
  };
  // Everything that could find the file unusable only reads it, so a file that is refused
  // leaves with the bytes it came with.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(check);
  if (rc == SQLITE_ROW) {
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    if (!verdict || std::string_view(verdict) != "ok") {
      problem = Problem{SQLITE_CORRUPT, 0, verdict ? verdict : "the quick check fails", true};
      rc = SQLITE_CORRUPT;
    }
  } else {
    problem = SqliteProblem(db_, rc);
  }
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return false;

  // A database that holds tables but not ours belongs to someone else (or to another version of
  // the game): it is not ours to add to.
  sqlite3_stmt* tables = nullptr;
  rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &tables, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(tables);
  const bool empty = rc == SQLITE_ROW && sqlite3_column_int(tables, 0) == 0;
  if (rc != SQLITE_ROW) problem = SqliteProblem(db_, rc);
  sqlite3_finalize(tables);
  if (rc != SQLITE_ROW) return false;
  if (!empty) {
    sqlite3_stmt* shape = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs LIMIT 0", -1, &shape, nullptr);
    sqlite3_finalize(shape);
    if (rc != SQLITE_OK) {
      problem = SqliteProblem(db_, rc);
      problem.message = "it is not a preferences store: " + problem.message;
      return false;
    }
  }

  // WAL keeps every commit atomic across a kill; NORMAL sync skips the per-commit fsync that
  // would stall every frame, at the price of the last commits on a power cut, not a torn file.
  if (!exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;")) return false;
  if (empty &&
      !exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
            "value) WITHOUT ROWID"))
    return false;
  if (!Load(problem) || !Prepare(problem)) return false;
  // A commit that finds the file locked (a second copy of the game) fails at once and is
  // retried next frame: a frame never waits on the disk lock.
  sqlite3_busy_timeout(db_, 0);
  return true;
}

bool PreferencesStore::Load(Problem& problem) {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
  if (rc != SQLITE_OK) {
    problem = SqliteProblem(db_, rc);
    return false;
  }
  loaded_.clear();
  outOfRange_.clear();
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    auto text = [&] {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
      return std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
    };
    switch (sqlite3_column_int(select, 1)) {
      case kInt: {
        // Another program (or a hand edit) may have stored a number no int holds; cutting it
        // down would turn a huge balance into some other one.
        const sqlite3_int64 v = sqlite3_column_int64(select, 2);
        if (sqlite3_column_type(select, 2) == SQLITE_INTEGER && v >= std::numeric_limits<int>::min() &&
            v <= std::numeric_limits<int>::max())
          loaded_[key] = static_cast<int>(v);
        else
          outOfRange_[key] = {false, text()};
        break;
      }
      case kFloat: {
        const double v = sqlite3_column_double(select, 2);
        const int type = sqlite3_column_type(select, 2);
        if ((type == SQLITE_FLOAT || type == SQLITE_INTEGER) && std::isfinite(v) &&
            std::fabs(v) <= std::numeric_limits<float>::max())
          loaded_[key] = static_cast<float>(v);
        else
          outOfRange_[key] = {true, text()};
        break;
      }
      case kString:
        loaded_[key] = text();
        break;
      default:
        break;  // a kind this build doesn't know: left alone on disk, invisible to the game
    }
  }
  if (rc != SQLITE_DONE) problem = SqliteProblem(db_, rc);
  sqlite3_finalize(select);
  return rc == SQLITE_DONE;
}

bool PreferencesStore::Prepare(Problem& problem) {
  statements_ = std::make_unique<Statements>();
  int rc = sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                              SQLITE_PREPARE_PERSISTENT, &statements_->upsert, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                            &statements_->erase, nullptr);
  if (rc != SQLITE_OK) {
    problem = SqliteProblem(db_, rc);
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
