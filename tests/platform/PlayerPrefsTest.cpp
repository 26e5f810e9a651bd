/*
 * Exercises the static key-value preferences, first purely in memory and then backed by a store on
 * disk. Setters change memory at once and queue the key; the end of a frame, Save, Close or engine
 * shutdown carries the queue to the store. The tests drive frames with World::Step and look at the
 * disk through a separate connection, so memory and disk are checked apart. Because the
 * preferences are static, a test that wants to see loaded values has to start a new World or clear
 * memory before it opens the store again.
 */
#include "platform/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/testing/World.h"
#include "tests/platform/TempDir.h"

namespace {

using platform::PlayerPrefs;
using platform::PreferencesStore;
using platform::PreferenceValue;

// What is on disk right now, read through a second connection.
std::map<std::string, PreferenceValue, std::less<>> OnDisk(const std::filesystem::path& dir) {
  // A failed open is reported but does not stop the calling test; it then compares against an
  // empty map.
  auto opened = PreferencesStore::Open(dir);
  EXPECT_EQ(opened.report.status, PreferencesStore::OpenStatus::Opened) << opened.report.message;
  if (!opened.store) return {};
  return opened.store->TakeLoaded();
}

TEST(PlayerPrefsMemory, FreshPrefsHoldNothingAndNeedNoStore) {
  engine::testing::World world;
  EXPECT_FALSE(PlayerPrefs::IsPersistent());
  EXPECT_FALSE(PlayerPrefs::HasKey("PlayerMoney"));
  // A missing key gives the caller's default, or 0, 0.0f or an empty string when none is passed.
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("TutorialStage"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("BoughtZones"), "");

  PlayerPrefs::SetInt("PlayerMoney", 250);
  PlayerPrefs::SetFloat("Volume", 0.25f);
  PlayerPrefs::SetString("BoughtZones", "{\"ids\":[2,0]}");
  world.Step();
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney", -1), 250);
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("BoughtZones"), "{\"ids\":[2,0]}");
  // Without a store the end of the frame still empties the queue, so it can't grow over a long run
  // in memory.
  EXPECT_EQ(PlayerPrefs::pendingCount(), 0u);
}

TEST(PlayerPrefsMemory, StateDoesNotLeakIntoTheNextTest) {
  {
    // This world has to be gone before the next one is made, since the values are static and would
    // otherwise be shared.
    engine::testing::World world;
    PlayerPrefs::SetInt("RateUsDone", 1);
  }
  engine::testing::World world;
  EXPECT_FALSE(PlayerPrefs::HasKey("RateUsDone"));
}

TEST(PlayerPrefsMemory, AKeyReadAsAnotherTypeGivesTheDefault) {
  engine::testing::World world;
  PlayerPrefs::SetInt("i", 7);
  PlayerPrefs::SetFloat("f", 1.5f);
  PlayerPrefs::SetString("s", "12");
  // Reads never convert between types. The int 7 read as a float gives -2, and the text "12" read
  // as an int gives -4 rather than 12. The mismatch leaves the stored value alone, so HasKey still
  // finds it.
  EXPECT_EQ(PlayerPrefs::GetFloat("i", -2.0f), -2.0f);
  EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("f", -3), -3);
  EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("s", -4), -4);
  EXPECT_EQ(PlayerPrefs::GetFloat("s", -5.0f), -5.0f);
  EXPECT_TRUE(PlayerPrefs::HasKey("s"));

  // Rewriting a key with another type replaces it.
  PlayerPrefs::SetString("i", "now text");
  EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

TEST(PlayerPrefsMemory, DeleteKeyAndDeleteAll) {
  engine::testing::World world;
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::DeleteKey("a");
  // Deleting a key that was never set is allowed and leaves the others as they are.
  PlayerPrefs::DeleteKey("never there");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST(PlayerPrefsStore, ValuesSurviveClosingAndReopening) {
  platform_test::TempDir dir;
  // The nul is appended as a char because a literal holding it would be cut there when converted
  // to std::string. A store that took the text as a C string would lose " byte" on the way to disk
  // or back.
  const std::string text =
      std::string("{\"indexToCount\":{\"3\":12}} unicode \xC3\xA9, a nul ") + '\0' + " byte";
  {
    engine::testing::World world;
    EXPECT_EQ(PlayerPrefs::Open(dir.path()).status, PreferencesStore::OpenStatus::Opened);
    EXPECT_TRUE(world.logs().Contains(engine::LogLevel::Info, "Preferences: using"));
    // The largest 32-bit int, to show that nothing is narrowed or rounded on the way.
    PlayerPrefs::SetInt("PlayerMoney", 2147483647);
    PlayerPrefs::SetInt("CashMachine10", -5);
    PlayerPrefs::SetFloat("f", 0.1f);
    PlayerPrefs::SetString("ToysOnShelfs", text);
    // An empty string is a value and not a missing key: after the reload, reading it with the
    // default "x" must still give "".
    PlayerPrefs::SetString("Empty", "");
    PlayerPrefs::SetInt("Gone", 1);
    // Commits "Gone" first, so that the delete after it has a stored row to remove.
    world.Step();
    PlayerPrefs::DeleteKey("Gone");
  }  // the last frame's delete is saved as the engine shuts down
  engine::testing::World world;
  // The new world starts with empty memory, so what is read after Open can only have come from the
  // disk.
  EXPECT_FALSE(PlayerPrefs::HasKey("PlayerMoney"));
  PlayerPrefs::Open(dir.path());
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 2147483647);
  EXPECT_EQ(PlayerPrefs::GetInt("CashMachine10"), -5);
  EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetString("ToysOnShelfs"), text);
  EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
  EXPECT_EQ(PlayerPrefs::GetString("Empty", "x"), "");
  EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
  // Types survive the disk too.
  EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("PlayerMoney", -1.0f), -1.0f);
}

TEST(PlayerPrefsStore, WritesReachTheDiskAtTheEndOfTheFrameOrOnSave) {
  engine::testing::World world;
  PlayerPrefs::Open(world.dataDir());
  PlayerPrefs::SetInt("a", 1);
  // The queue holds one entry per key with its latest value: three writes to two keys leave a
  // pending count of 2, and the disk gets a = 2.
  PlayerPrefs::SetInt("a", 2);
  PlayerPrefs::SetInt("b", 3);
  EXPECT_TRUE(OnDisk(world.dataDir()).empty());
  EXPECT_EQ(PlayerPrefs::pendingCount(), 2u);
  world.Step();
  auto disk = OnDisk(world.dataDir());
  EXPECT_EQ(disk.size(), 2u);
  EXPECT_EQ(std::get<int>(disk.at("a")), 2);
  EXPECT_EQ(PlayerPrefs::pendingCount(), 0u);

  PlayerPrefs::SetString("c", "x");
  // Save commits at once, with no Step needed.
  PlayerPrefs::Save();
  EXPECT_EQ(std::get<std::string>(OnDisk(world.dataDir()).at("c")), "x");
  // Writing the value a key already holds costs no commit.
  PlayerPrefs::SetString("c", "x");
  EXPECT_EQ(PlayerPrefs::pendingCount(), 0u);
}

TEST(PlayerPrefsStore, DeleteAllEmptiesTheStore) {
  platform_test::TempDir dir;
  {
    engine::testing::World world;
    PlayerPrefs::Open(dir.path());
    // Fills k0 to k49 and commits them, so the delete-all has rows on disk to remove and not just
    // queued writes.
    for (int i = 0; i < 50; ++i) PlayerPrefs::SetInt("k" + std::to_string(i), i);
    world.Step();
    PlayerPrefs::DeleteAll();
    world.Step();
    EXPECT_TRUE(OnDisk(dir.path()).empty());
    // A write after a delete-all in the same frame survives it.
    PlayerPrefs::SetInt("k1", 100);
    // Order within the frame counts: k1, set before the delete-all, is dropped, and TutorialStage,
    // set after it, is the single row left.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("TutorialStage", 3);
    world.Step();
  }
  auto disk = OnDisk(dir.path());
  ASSERT_EQ(disk.size(), 1u);
  EXPECT_EQ(std::get<int>(disk.at("TutorialStage")), 3);
}

TEST(PlayerPrefsStore, ValuesWrittenBeforeOpeningAreKeptAndSaved) {
  engine::testing::World world;
  {
    // Seeds the disk directly, bypassing PlayerPrefs. The inner scope closes this connection
    // before PlayerPrefs opens the same store.
    auto opened = PreferencesStore::Open(world.dataDir());
    std::string error;
    ASSERT_TRUE(opened.store->Commit(false, {{"a", PreferenceValue(1)}, {"b", PreferenceValue(2)}}, error));
  }
  // Set before Open, so it competes with the stored 2. Memory wins for a key present in both
  // places, while "a", found only on disk, is loaded.
  PlayerPrefs::SetInt("b", 20);
  PlayerPrefs::Open(world.dataDir());
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 20);
  // The early write was also queued, so this frame replaces the 2 on disk with 20.
  world.Step();
  EXPECT_EQ(std::get<int>(OnDisk(world.dataDir()).at("b")), 20);
}

TEST(PlayerPrefsStore, ALockedStoreKeepsTheChangesAndRetriesUntilItCanSave) {
  engine::testing::World world;
  PlayerPrefs::Open(world.dataDir());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((world.dataDir() / PreferencesStore::kFileName).c_str(), &other), SQLITE_OK);
  // Takes SQLite's write lock on a second connection, which makes each commit from the game fail
  // until the rollback.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  PlayerPrefs::SetInt("PlayerMoney", 40);
  // Three frames fail with one change waiting, then a fourth fails with two. Both keys must stay
  // queued, and the repeated failure must not repeat the warning.
  world.Step(3);
  PlayerPrefs::SetInt("TutorialStage", 2);
  world.Step();
  int warnings = 0;
  for (const auto& e : world.logs().entries()) warnings += e.level == engine::LogLevel::Warning;
  EXPECT_EQ(warnings, 1) << "one warning, not one per frame";
  EXPECT_TRUE(world.logs().Contains(engine::LogLevel::Warning, "Preferences: can't save to"));
  EXPECT_EQ(PlayerPrefs::pendingCount(), 2u);

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  // The first frame after the lock is gone saves the whole backlog, including the change from the
  // first failed frame.
  world.Step();
  EXPECT_EQ(PlayerPrefs::pendingCount(), 0u);
  EXPECT_TRUE(world.logs().Contains(engine::LogLevel::Info, "works again"));
  auto disk = OnDisk(world.dataDir());
  EXPECT_EQ(std::get<int>(disk.at("PlayerMoney")), 40);
  EXPECT_EQ(std::get<int>(disk.at("TutorialStage")), 2);
}

TEST(PlayerPrefsStore, ADataDirectoryThatCantBeMadeLeavesTheGameOnMemory) {
  engine::testing::World world;
  // A regular file stands where a parent directory is needed, so the path below it can't be
  // created, whatever rights the test runs with.
  std::ofstream(world.dataDir() / "file") << "x";
  auto report = PlayerPrefs::Open(world.dataDir() / "file" / "toyshop");
  EXPECT_EQ(report.status, PreferencesStore::OpenStatus::Failed);
  EXPECT_FALSE(PlayerPrefs::IsPersistent());
  EXPECT_TRUE(world.logs().Contains(engine::LogLevel::Error, "Preferences: no store could be opened"));
  PlayerPrefs::SetInt("PlayerMoney", 3);
  world.Step();
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 3);
}

}  // namespace

namespace {

// Numbers another program (or a hand edit) put in the store that the game's types can't hold
// read as the caller's default with one warning per key, and are not cut down into some other
// number; the rest of the store loads as usual.
TEST(PlayerPrefsStore, StoredNumbersOutOfRangeReadAsTheDefaultWithAWarning) {
  engine::testing::World world;
  PlayerPrefs::Open(world.dataDir());
  PlayerPrefs::SetInt("Edge", 0);
  // Close saves the queued write without a Step. It also leaves a complete prefs table for the SQL
  // below to insert into.
  PlayerPrefs::Close();
  PlayerPrefs::DeleteAll();  // in memory only: what is read next comes from the disk
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((world.dataDir() / PreferencesStore::kFileName).c_str(), &db), SQLITE_OK);
  // Values sit on both sides of the limits: -2147483649 is one below the smallest 32-bit int and
  // -2147483648 is exactly it; 1e39 is above the largest float, about 3.4e38, and 1e38 is below
  // it. 2.5 lies within the range but is no integer, and it is treated the same way.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT OR REPLACE INTO prefs VALUES ('PlayerMoney', 0, 99999999999999), "
                         "('Low', 0, -2147483649), ('Edge', 0, -2147483648), ('Half', 0, 2.5), "
                         "('Huge', 1, 1e39), ('Fine', 1, 1e38)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  PlayerPrefs::Open(world.dataDir());
  const struct {
    const char* key;
    int expected;
    const char* stored;  // null: in range, no warning
  } ints[] = {
      {"PlayerMoney", -1, "99999999999999"},
      {"Low", 3, "-2147483649"},
      {"Half", 4, "2.5"},
      {"Edge", -2147483648, nullptr},
  };
  for (const auto& c : ints) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
    // The default is picked by the key's first letter so that it equals the expected value for the
    // three bad numbers. "Edge" is read with default 4 and must still return its stored value.
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, c.key[0] == 'P' ? -1 : c.key[0] == 'L' ? 3 : 4), c.expected);
    if (c.stored) {
      EXPECT_EQ(world.logs().Count(engine::LogLevel::Warning,
                                   std::string("Preferences: the stored \"") + c.key + "\" (" + c.stored +
                                       ") is out of range for a 32-bit integer; it reads as the default " +
                                       std::to_string(c.expected)),
                1);
    }
  }
  // Reads the key a second time, so the count below would be 2 if the warning came with each read.
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney", -1), -1);
  int warnings = 0;
  for (const auto& e : world.logs().entries())
    warnings += e.message.find("\"PlayerMoney\"") != std::string::npos;
  EXPECT_EQ(warnings, 1) << "once per key, however often it is read";
  EXPECT_EQ(PlayerPrefs::GetFloat("Huge", 2.0f), 2.0f);
  EXPECT_TRUE(
      world.logs().Contains(engine::LogLevel::Warning, "\"Huge\" (1.0e+39) is out of range for a float"));
  EXPECT_EQ(PlayerPrefs::GetFloat("Fine"), 1e38f);

  // A new value replaces it; the others stay on disk as they were until the game writes them.
  PlayerPrefs::SetInt("PlayerMoney", 12);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney", -1), 12);
  // A key whose number can't be held can still be deleted, and its row leaves the disk with it.
  PlayerPrefs::DeleteKey("Low");
  EXPECT_FALSE(PlayerPrefs::HasKey("Low"));
  world.Step();
  PlayerPrefs::Close();
  auto disk = OnDisk(world.dataDir());
  EXPECT_EQ(std::get<int>(disk.at("PlayerMoney")), 12);
  EXPECT_FALSE(disk.count("Low"));
  // The store is closed, so this clears memory alone. "Half" was never rewritten and must come
  // back from the disk, still unreadable as an int.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Open(world.dataDir());
  EXPECT_TRUE(PlayerPrefs::HasKey("Half"));
  EXPECT_EQ(PlayerPrefs::GetInt("Half", 9), 9);
}

}  // namespace
