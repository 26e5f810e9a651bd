#include "platform/PreferencesStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/testing/World.h"
#include "platform/PlayerPrefs.h"
#include "tests/platform/TempDir.h"

namespace {

using platform::PlayerPrefs;
using platform::PreferencesStore;
using platform::PreferenceValue;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// A real store with enough rows to span many pages, closed so everything is in the main file.
void MakeValidStore(const fs::path& dir) {
  auto opened = PreferencesStore::Open(dir);
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> rows;
  for (int i = 0; i < 2000; ++i)
    rows["key" + std::to_string(i)] = PreferenceValue(std::string(200, 'a' + i % 26));
  std::string error;
  ASSERT_TRUE(opened.store->Commit(false, rows, error)) << error;
}

void Sql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

struct Damage {
  const char* name;
  void (*apply)(const fs::path& dir, const fs::path& file);
  // Whether the file's bytes must come out unchanged: a readable database of the wrong shape
  // has had its journal mode switched before its shape was found wrong.
  bool bytesKept = true;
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
       MakeValidStore(dir);
       std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
       f.write("garbage garbage!", 16);
     }},
    {"file cut in half",
     [](const fs::path& dir, const fs::path& file) {
       MakeValidStore(dir);
       fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"damaged pages",
     [](const fs::path& dir, const fs::path& file) {
       MakeValidStore(dir);
       std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
       std::string noise(4096 * 3, '\x5a');
       f.seekp(4096 * 4);
       f.write(noise.data(), static_cast<std::streamsize>(noise.size()));
     }},
    {"a database of another shape",
     [](const fs::path&, const fs::path& file) { Sql(file, "CREATE TABLE prefs (name TEXT, v INTEGER)"); },
     false},
    {"a directory", [](const fs::path&, const fs::path& file) { fs::create_directory(file); }},
};

TEST(PreferencesStoreRecovery, AnUnreadableStoreIsMovedAsideAndAFreshOneUsed) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    engine::testing::World world;
    const fs::path file = world.dataDir() / PreferencesStore::kFileName;
    damage.apply(world.dataDir(), file);
    const bool compareBytes = damage.bytesKept && fs::is_regular_file(file);
    const std::string before = compareBytes ? ReadFile(file) : "";

    auto report = PlayerPrefs::Open(world.dataDir());
    ASSERT_EQ(report.status, PreferencesStore::OpenStatus::Recovered) << report.message;
    EXPECT_TRUE(PlayerPrefs::IsPersistent());
    EXPECT_TRUE(
        world.logs().Contains(engine::LogLevel::Warning, "moved aside to " + report.movedAside.string()));
    EXPECT_EQ(report.movedAside.parent_path(), world.dataDir());
    ASSERT_TRUE(fs::exists(report.movedAside));
    if (compareBytes) {
      EXPECT_TRUE(ReadFile(report.movedAside) == before) << "the old bytes are kept as they were";
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("key1"));

    PlayerPrefs::SetInt("PlayerMoney", 12);
    world.Step();
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::Open(world.dataDir()).status, PreferencesStore::OpenStatus::Opened);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 12);
  }
}

TEST(PreferencesStoreRecovery, ASecondBreakageDoesNotOverwriteTheFirstCopy) {
  engine::testing::World world;
  const fs::path file = world.dataDir() / PreferencesStore::kFileName;
  WriteFile(file, std::string(2048, 'A'));
  auto first = PreferencesStore::Open(world.dataDir());
  first.store.reset();
  WriteFile(file, std::string(2048, 'B'));
  auto second = PreferencesStore::Open(world.dataDir());
  ASSERT_EQ(second.report.status, PreferencesStore::OpenStatus::Recovered);
  EXPECT_NE(first.report.movedAside, second.report.movedAside);
  EXPECT_EQ(ReadFile(first.report.movedAside), std::string(2048, 'A'));
  EXPECT_EQ(ReadFile(second.report.movedAside), std::string(2048, 'B'));
}

bool ReadInt(int fd, int& out) {
  char* p = reinterpret_cast<char*>(&out);
  std::size_t got = 0;
  while (got < sizeof out) {
    ssize_t n = read(fd, p + got, sizeof out - got);
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

constexpr int kBulkKeys = 200;

std::string BulkValue(int frame) {
  return std::to_string(frame) + std::string(64, '.');
}

// The child plays frames forever: each frame writes a counter, a key of its own and rewrites
// a block of keys, and tells the parent after each frame has been committed.
[[noreturn]] void WriteFramesForever(engine::testing::World& world, const fs::path& dir, int reportFd) {
  PlayerPrefs::Open(dir);
  for (int frame = PlayerPrefs::GetInt("frame", -1) + 1;; ++frame) {
    PlayerPrefs::SetInt("frame", frame);
    PlayerPrefs::SetString("frameText", std::to_string(frame));
    PlayerPrefs::SetFloat("k" + std::to_string(frame), static_cast<float>(frame) * 0.5f);
    for (int j = 0; j < kBulkKeys; ++j) PlayerPrefs::SetString("bulk" + std::to_string(j), BulkValue(frame));
    world.Step();
    if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(3);
  }
}

TEST(PreferencesStoreKill, AProcessKilledWhileWritingLeavesEveryCommittedFrame) {
  platform_test::TempDir dir;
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
      close(fds[1]);
      int frame = -1;
      for (int seen = 0; seen < 20 && ReadInt(fds[0], frame); ++seen) lastCommitted = frame;
      // Land the kill at some point inside a later frame, likely in the middle of a commit.
      usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(rng));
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
    EXPECT_LE(stored, lastCommitted + 1);
    EXPECT_EQ(PlayerPrefs::GetString("frameText"), std::to_string(stored));
    for (int f = 0; f <= stored; ++f)
      ASSERT_EQ(PlayerPrefs::GetFloat("k" + std::to_string(f), -1.0f), static_cast<float>(f) * 0.5f) << f;
    EXPECT_FALSE(PlayerPrefs::HasKey("k" + std::to_string(stored + 1)));
    for (int j = 0; j < kBulkKeys; ++j)
      ASSERT_EQ(PlayerPrefs::GetString("bulk" + std::to_string(j)), BulkValue(stored))
          << "a torn frame at " << j;
    lastCommitted = stored;
  }
}

}  // namespace
