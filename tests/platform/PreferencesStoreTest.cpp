/*
 * Tests what opening a store does when the file is damaged, when something blocks access to it,
 * and after the writing process was killed. Damaged files must be moved aside intact and replaced
 * by a fresh store; files that are merely locked, foreign, read-only or on a full disk must be
 * left in place while the game runs from memory. Helper guards create each blocking condition and
 * undo it in their destructors, so the order in which they are declared matters. The kill test
 * forks a writer and uses a pipe to learn which frames were committed.
 */
#include "platform/PreferencesStore.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/World.h"
#include "platform/PlayerPrefs.h"
#include "tests/platform/TempDir.h"

namespace {

using platform::PlayerPrefs;
using platform::PreferencesStore;
using platform::PreferenceValue;
namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for comparisons. A file that can't be opened gives an empty
// string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& p, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the caller goes on.
  std::ofstream(p, std::ios::binary) << bytes;
}

// A real store with enough rows to span many pages, closed so everything is in the main file.
void MakeValidStore(const fs::path& dir) {
  auto opened = PreferencesStore::Open(dir);
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> rows;
  // 2000 values of 200 characters are about 400,000 bytes, close to a hundred 4096-byte pages.
  // That leaves real data in the regions that the damage cases cut off or overwrite.
  for (int i = 0; i < 2000; ++i)
    rows["key" + std::to_string(i)] = PreferenceValue(std::string(200, 'a' + i % 26));
  std::string error;
  // A fatal assertion in a helper returns from the helper only; the calling test carries on.
  ASSERT_TRUE(opened.store->Commit(false, rows, error)) << error;
}

// Runs SQL on its own short-lived connection, outside the code under test.
void Sql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// One way to spoil a store. The directory is passed as well because some cases build a valid store
// there before damaging the file.
struct Damage {
  const char* name;
  void (*apply)(const fs::path& dir, const fs::path& file);
};

const Damage kDamages[] = {
    {"text that is no database",
     [](const fs::path&, const fs::path& file) {
       std::string junk;
       for (int i = 0; i < 64; ++i) junk += "this is not a database\n";
       WriteFile(file, junk);
     }},
    {"overwritten header",
     [](const fs::path& dir, const fs::path& file) {
       // The first 16 bytes of an SQLite file are its signature, and the text written below is
       // exactly that long. Opening with in and out keeps the rest of the file instead of
       // truncating it.
       MakeValidStore(dir);
       std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
       f.write("garbage garbage!", 16);
     }},
    {"file cut in half",
     [](const fs::path& dir, const fs::path& file) {
       MakeValidStore(dir);
       // The header stays valid, but it describes pages that are no longer there.
       fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"damaged pages",
     [](const fs::path& dir, const fs::path& file) {
       MakeValidStore(dir);
       std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
       std::string noise(4096 * 3, '\x5a');
       // With 4096-byte pages this skips the first four and overwrites the next three, bytes 16384
       // to 28671. The header and the start of the file stay good, so the damage shows only when
       // later pages are read.
       f.seekp(4096 * 4);
       f.write(noise.data(), static_cast<std::streamsize>(noise.size()));
     }},
};

TEST(PreferencesStoreRecovery, AnUnreadableStoreIsMovedAsideAndAFreshOneUsed) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    engine::testing::World world;
    const fs::path file = world.dataDir() / PreferencesStore::kFileName;
    damage.apply(world.dataDir(), file);
    // Read before Open, since Open moves this file away and puts a new one in its place.
    const std::string before = ReadFile(file);

    auto report = PlayerPrefs::Open(world.dataDir());
    ASSERT_EQ(report.status, PreferencesStore::OpenStatus::Recovered) << report.message;
    EXPECT_TRUE(PlayerPrefs::IsPersistent());
    EXPECT_TRUE(
        world.logs().Contains(engine::LogLevel::Warning, "moved aside to " + report.movedAside.string()));
    EXPECT_EQ(report.movedAside.parent_path(), world.dataDir());
    ASSERT_TRUE(fs::exists(report.movedAside));
    EXPECT_TRUE(ReadFile(report.movedAside) == before) << "the old bytes are kept as they were";
    // Three of the four cases held this key before the damage; the fresh store must not contain
    // rows salvaged from the old file.
    EXPECT_FALSE(PlayerPrefs::HasKey("key1"));

    PlayerPrefs::SetInt("PlayerMoney", 12);
    world.Step();
    PlayerPrefs::Close();
    // Opened rather than Recovered shows that the replacement is itself a valid store and that
    // recovery does not repeat on the next start.
    EXPECT_EQ(PlayerPrefs::Open(world.dataDir()).status, PreferencesStore::OpenStatus::Opened);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 12);
  }
}

TEST(PreferencesStoreRecovery, ASecondBreakageDoesNotOverwriteTheFirstCopy) {
  engine::testing::World world;
  const fs::path file = world.dataDir() / PreferencesStore::kFileName;
  WriteFile(file, std::string(2048, 'A'));
  auto first = PreferencesStore::Open(world.dataDir());
  // Closes the fresh store before its file is overwritten with the second kind of junk.
  first.store.reset();
  WriteFile(file, std::string(2048, 'B'));
  auto second = PreferencesStore::Open(world.dataDir());
  ASSERT_EQ(second.report.status, PreferencesStore::OpenStatus::Recovered);
  // The two recoveries follow each other at once, so the names of the moved files must differ even
  // without time passing between them.
  EXPECT_NE(first.report.movedAside, second.report.movedAside);
  EXPECT_EQ(ReadFile(first.report.movedAside), std::string(2048, 'A'));
  EXPECT_EQ(ReadFile(second.report.movedAside), std::string(2048, 'B'));
}

// A disk with no room left: every write of SQLite's files fails as a full disk would. Installed
// as SQLite's default file system while it lives.
class FullDisk {
 public:
  // Copies the default file system and changes its name and xOpen. The final 1 in the register
  // call makes the copy the default, so connections opened afterwards go through it without
  // knowing.
  FullDisk() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "toyshop-full-disk";
    vfs_.xOpen = &FullDisk::Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FullDisk() {
    sqlite3_vfs_unregister(&vfs_);
    // Registering the original again with 1 makes it the default once more.
    sqlite3_vfs_register(real_, 1);
  }

 private:
  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // The real file system opens the file; the handle is then pointed at a copy of its method
    // table in which just xWrite differs. Reads, locks and syncs still reach the real code.
    int rc = real_->xOpen(real_, name, file, flags, outFlags);
    if (rc != SQLITE_OK || !file->pMethods) return rc;
    // Makes one copy per distinct method table. Map nodes don't move when others are added, so the
    // pointers given to open files stay valid, and the map is static so that it outlives a
    // FullDisk object.
    auto [it, added] = full_.try_emplace(file->pMethods, *file->pMethods);
    it->second.xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_FULL; };
    file->pMethods = &it->second;
    return rc;
  }
  // Static because SQLite calls Open as a plain function, with no FullDisk object at hand.
  static inline sqlite3_vfs* real_ = nullptr;
  static inline std::map<const sqlite3_io_methods*, sqlite3_io_methods> full_;
  sqlite3_vfs vfs_{};
};

// Root writes read-only files regardless of their mode bits, through the capability to
// override file permissions. Dropping it from this thread's effective set (and taking it back
// afterwards) lets a test run as root see a read-only file as a player would.
class AsAPlayer {
 public:
  AsAPlayer() {
    // A normal user has nothing to drop; dropped_ stays false and holds() is true through its
    // first condition.
    if (geteuid() != 0) return;
    if (syscall(SYS_capget, &header_, data_) != 0) return;
    saved_ = data_[0].effective;
    // Clears three bits and keeps the rest: an effective set of 0xF would become 0x1. The
    // permitted set is untouched, which is what allows the destructor to raise the bits again.
    data_[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    dropped_ = syscall(SYS_capset, &header_, data_) == 0;
  }
  ~AsAPlayer() {
    if (!dropped_) return;
    data_[0].effective = saved_;
    syscall(SYS_capset, &header_, data_);
  }
  // False when running as root that can't give up the override: read-only means nothing then.
  bool holds() const { return geteuid() != 0 || dropped_; }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  // Version 3 of this interface uses two 32-bit words. The capabilities dropped here have numbers
  // below 32, so they are all in the first.
  __user_cap_data_struct data_[2]{};
  std::uint32_t saved_ = 0;
  bool dropped_ = false;
};

// Another program holding the store with an exclusive lock for as long as it lives.
struct ExclusiveHolder {
  sqlite3* db = nullptr;
  explicit ExclusiveHolder(const fs::path& file) {
    sqlite3_open(file.c_str(), &db);
    // BEGIN EXCLUSIVE alone still lets others read a store in WAL mode; the exclusive locking mode
    // shuts them out too. The table is never committed, and the destructor's rollback discards it.
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE held (x);", nullptr,
                 nullptr, nullptr);
  }
  ~ExclusiveHolder() {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
};

std::vector<fs::path> MovedAsideFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".broken-") != std::string::npos) out.push_back(e.path());
  return out;
}

// A store that is busy, on a full disk, not writable or not ours is never moved aside: the
// game says why in one line and plays on without saving, and the file keeps every byte, so the
// progress in it is there again once the cause is gone.
TEST(PreferencesStoreLeftAlone, AStoreThatIsNotDamagedIsNeverMovedAside) {
  using Status = PreferencesStore::OpenStatus;
  struct Case {
    const char* name;
    bool validStore;  // a real store with the player's keys is there first
    // Sets up the obstacle and returns a guard that removes it when destroyed. The type is
    // shared_ptr<void> so that different guards fit; an empty one means there is nothing to undo.
    std::function<std::shared_ptr<void>(const fs::path& dir, const fs::path& file)> condition;
    Status status;
    std::string message;  // a part of the one error line
    bool needsPlayerRights = false;
  };
  auto chmodFor = [](const fs::path& target, fs::perms perms) {
    fs::permissions(target, perms);
    // The pointer is null but the deleter still runs, as shared_ptr calls it for a null pointer
    // too. It copies the path, because it runs after this lambda has returned.
    return std::shared_ptr<void>(nullptr, [target](void*) { fs::permissions(target, fs::perms::owner_all); });
  };
  const Case cases[] = {
      {"a database of another shape", false,
       [](const fs::path&, const fs::path& file) {
         Sql(file, "CREATE TABLE prefs (name TEXT, v INTEGER)");
         return std::shared_ptr<void>();
       },
       Status::Failed, "it is not a preferences store: no such column: key"},
      {"someone else's database", false,
       [](const fs::path&, const fs::path& file) {
         Sql(file, "CREATE TABLE songs (title TEXT)");
         return std::shared_ptr<void>();
       },
       Status::Failed, "it is not a preferences store: no such table: prefs"},
      {"a directory in its place", false,
       [](const fs::path&, const fs::path& file) {
         fs::create_directory(file);
         return std::shared_ptr<void>();
       },
       Status::Failed, "(it is not a regular file)"},
      {"locked by another program", true,
       [](const fs::path&, const fs::path& file) { return std::make_shared<ExclusiveHolder>(file); },
       Status::Locked, "is locked: another copy of the game (or another program) holds it"},
      {"a full disk", true,
       [](const fs::path&, const fs::path& file) {
         Sql(file, "PRAGMA journal_mode=DELETE");  // the switch to WAL is the first write
         return std::make_shared<FullDisk>();
       },
       Status::DiskFull, "the disk is full: the store "},
      {"a full disk on a fresh install", false,
       [](const fs::path&, const fs::path&) { return std::make_shared<FullDisk>(); }, Status::DiskFull,
       "the disk is full: the store "},
      {"a read-only file in a writable directory", true,
       [&](const fs::path&, const fs::path& file) { return chmodFor(file, fs::perms::owner_read); },
       Status::ReadOnly, "preferences.sqlite can't be written (Permission denied)", true},
      {"a read-only data directory", false,
       [&](const fs::path& dir, const fs::path&) {
         return chmodFor(dir, fs::perms::owner_read | fs::perms::owner_exec);
       },
       Status::ReadOnly, "can't be written (Permission denied)", true},
      {"a read-only data directory with a store in it", true,
       [&](const fs::path& dir, const fs::path&) {
         return chmodFor(dir, fs::perms::owner_read | fs::perms::owner_exec);
       },
       Status::ReadOnly, "can't be written (Permission denied)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::World world;
    // A directory of its own, so that taking away write permission does not affect the world's
    // data directory around it.
    const fs::path dir = world.dataDir() / "saves";
    const fs::path file = dir / PreferencesStore::kFileName;
    fs::create_directories(dir);
    if (c.validStore) {
      PlayerPrefs::Open(dir);
      PlayerPrefs::SetInt("PlayerMoney", 250);
      PlayerPrefs::Close();
    }
    std::string before;
    PreferencesStore::OpenReport report;
    {
      // Declared before the AsAPlayer object, so on leaving the block root's rights come back
      // first and the condition is undone after that. The continue below takes the same path.
      auto condition = c.condition(dir, file);
      // Read after the condition is set up, because some conditions write to the file, and before
      // any rights are dropped. A directory or a missing file counts as empty.
      before = fs::is_regular_file(file) ? ReadFile(file) : "";
      AsAPlayer player;
      if (c.needsPlayerRights && !player.holds()) {
        std::printf("[  SKIPPED ] %s: root can't give up its right to write read-only files here\n", c.name);
        continue;
      }
      world.logs().Clear();
      // The short limit keeps the locked case from waiting long for a lock that won't be released.
      report = PlayerPrefs::Open(dir, std::chrono::milliseconds(150));
      EXPECT_EQ(report.status, c.status) << report.message;
      EXPECT_FALSE(PlayerPrefs::IsPersistent());
      EXPECT_NE(report.message.find(c.message), std::string::npos) << report.message;
      EXPECT_EQ(world.logs().Count(engine::LogLevel::Error, "Preferences: " + report.message +
                                                                "; progress of this run will not be saved"),
                1);
      EXPECT_EQ(world.logs().entries().size(), 1u) << "one line says it all";
      // The game plays on from memory.
      PlayerPrefs::SetInt("PlayerMoney", 7);
      world.Step();
      EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 7);
    }
    EXPECT_TRUE(MovedAsideFiles(dir).empty());
    if (fs::is_regular_file(file)) {
      EXPECT_TRUE(ReadFile(file) == before) << "the file kept its bytes";
    }
    if (c.validStore) {
      PlayerPrefs::Close();
      // Removes the 7 set while playing from memory. Values present before Open win over stored
      // ones, so it would otherwise hide the 250 being checked.
      platform::PlayerPrefs::DeleteAll();
      ASSERT_EQ(PlayerPrefs::Open(dir).status, Status::Opened);
      EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 250) << "the saved progress is all there";
    }
  }
}

// Two copies started together see each other's lock for a moment; the later one waits for it
// instead of giving up on a healthy store.
TEST(PreferencesStoreLeftAlone, ALockReleasedWithinTheWaitOpensTheStore) {
  engine::testing::World world;
  PlayerPrefs::Open(world.dataDir());
  PlayerPrefs::SetInt("PlayerMoney", 40);
  PlayerPrefs::Close();
  auto holder = std::make_unique<ExclusiveHolder>(world.dataDir() / PreferencesStore::kFileName);
  // Holds the lock for 300 ms while the main thread is already waiting in Open with a limit of 20
  // s, which leaves plenty of room on a slow machine.
  std::thread release([&holder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    holder.reset();
  });
  auto report = PlayerPrefs::Open(world.dataDir(), std::chrono::seconds(20));
  // Joined before the checks, as the thread uses the local holder and must be finished before that
  // goes out of scope.
  release.join();
  EXPECT_EQ(report.status, PreferencesStore::OpenStatus::Opened) << report.message;
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 40);
}

bool ReadInt(int fd, int& out) {
  char* p = reinterpret_cast<char*>(&out);
  std::size_t got = 0;
  // A pipe may hand over fewer bytes than asked for, so this collects until a whole int is there.
  // End of file or an error gives false.
  while (got < sizeof out) {
    ssize_t n = read(fd, p + got, sizeof out - got);
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

constexpr int kBulkKeys = 200;

// The frame number at the front tells which frame wrote the value: BulkValue(7) is "7" and 64
// dots.
std::string BulkValue(int frame) {
  return std::to_string(frame) + std::string(64, '.');
}

// The child plays frames forever: each frame writes a counter, a key of its own and rewrites
// a block of keys, and tells the parent after each frame has been committed.
[[noreturn]] void WriteFramesForever(engine::testing::World& world, const fs::path& dir, int reportFd) {
  PlayerPrefs::Open(dir);
  // Continues after the last stored frame, so the rounds build on each other; an empty store gives
  // -1 + 1 = 0.
  for (int frame = PlayerPrefs::GetInt("frame", -1) + 1;; ++frame) {
    PlayerPrefs::SetInt("frame", frame);
    PlayerPrefs::SetString("frameText", std::to_string(frame));
    PlayerPrefs::SetFloat("k" + std::to_string(frame), static_cast<float>(frame) * 0.5f);
    for (int j = 0; j < kBulkKeys; ++j) PlayerPrefs::SetString("bulk" + std::to_string(j), BulkValue(frame));
    world.Step();
    // Sent only after Step has committed, so a number in the pipe proves its frame is on disk.
    // _exit leaves the child without running the test's destructors.
    if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(3);
  }
}

TEST(PreferencesStoreKill, AProcessKilledWhileWritingLeavesEveryCommittedFrame) {
  platform_test::TempDir dir;
  // A fixed seed gives the same sequence of delays on each run, though where the kill lands still
  // depends on timing.
  std::mt19937 rng(1234);
  int lastCommitted = -1;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    {
      engine::testing::World world;
      pid_t pid = fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        close(fds[0]);
        WriteFramesForever(world, dir.path(), fds[1]);
      }
      // The parent must drop its copy of the write end. Otherwise the pipe would never report end
      // of file after the child dies, and the draining loop below would hang.
      close(fds[1]);
      int frame = -1;
      // Lets the child commit up to 20 frames first, so there is real progress that could be lost.
      for (int seen = 0; seen < 20 && ReadInt(fds[0], frame); ++seen) lastCommitted = frame;
      // Land the kill at some point inside a later frame, likely in the middle of a commit.
      usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(rng));
      // SIGKILL can't be caught, so the child gets no chance to flush or close the store.
      ASSERT_EQ(kill(pid, SIGKILL), 0);
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;
      while (ReadInt(fds[0], frame)) lastCommitted = frame;
      close(fds[0]);
    }

    engine::testing::World world;
    ASSERT_EQ(PlayerPrefs::Open(dir.path()).status, PreferencesStore::OpenStatus::Opened);
    const int stored = PlayerPrefs::GetInt("frame", -1);
    // The frame being written at the kill may have made it in whole, but no earlier one is lost.
    EXPECT_GE(stored, lastCommitted);
    // The child may die after a commit but before reporting it. If 25 was the last number
    // received, the store may hold 25 or 26, but not 24 or 27.
    EXPECT_LE(stored, lastCommitted + 1);
    EXPECT_EQ(PlayerPrefs::GetString("frameText"), std::to_string(stored));
    for (int f = 0; f <= stored; ++f)
      ASSERT_EQ(PlayerPrefs::GetFloat("k" + std::to_string(f), -1.0f), static_cast<float>(f) * 0.5f) << f;
    EXPECT_FALSE(PlayerPrefs::HasKey("k" + std::to_string(stored + 1)));
    // The whole block is rewritten in a single frame, so one value from another frame would mean
    // that a commit was applied in part.
    for (int j = 0; j < kBulkKeys; ++j)
      ASSERT_EQ(PlayerPrefs::GetString("bulk" + std::to_string(j)), BulkValue(stored))
          << "a torn frame at " << j;
    // Counts an unreported but stored frame as committed, which raises the lower bound for the
    // next round.
    lastCommitted = stored;
  }
}

}  // namespace
