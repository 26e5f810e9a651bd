// The shipped game, killed outright at random moments while it plays and saves: whatever the
// moment, the saved game opens cleanly, holds everything the game had committed, adds up, and
// the game starts from it.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/characters/Player.h"
#include "game/framework/SaveKeys.h"
#include "game/framework/SaveLoader.h"
#include "game/shop/BuyZoneREF.h"
#include "game/shop/ZonesCompositeRoot.h"
#include "platform/PlayerPrefs.h"
#include "platform/PreferencesStore.h"
#include "tests/app/ToyshopProcess.h"
#include "tests/game/ShopPlay.h"

namespace {

namespace fs = std::filesystem;
using platform::PreferencesStore;

constexpr int kStartMoney = 5000;

// A player with money to spend buys the shop's first zones one after the other, played with
// the joystick and recorded for the game to replay. Notes each zone's price.
struct BuyingRun {
  fs::path recording;
  std::map<int, int> prices;
  int bought = 0;
};

BuyingRun RecordBuyingRun(const fs::path& file) {
  BuyingRun run;
  run.recording = file;
  engine::testing::World world;
  platform::PlayerPrefs::SetInt(SaveKeys::PlayerMoney, kStartMoney);
  shopplay::ShopPlay play(world);
  if (!play.Start()) return run;
  engine::GameObject* go = engine::GameObject::Find("Zones");
  auto* zones = go ? go->GetComponent<ZonesCompositeRoot>() : nullptr;
  if (!zones) return run;
  for (std::size_t i = 0; i < zones->_zones.size(); ++i)
    if (auto* buy = dynamic_cast<BuyZoneREF*>(zones->_zones[i].get()))
      run.prices[static_cast<int>(i)] = buy->_zoneCost;
  for (int step = 0; step < 3; ++step) {
    BuyZoneREF* next = nullptr;
    for (const auto& z : zones->_zones)
      if (auto* buy = dynamic_cast<BuyZoneREF*>(z.get()); buy && buy->gameObject()->activeInHierarchy()) {
        next = buy;
        break;
      }
    if (!next) break;
    engine::Ref<BuyZoneREF> zone(next);
    if (!play.WalkToZone(next) || !play.StandUntil([&zone] { return !zone; }, 30.0f)) break;
    ++run.bought;
  }
  play.Stand(0.5f);
  std::string error;
  if (!play.recording().Save(file, error)) ADD_FAILURE() << error;
  return run;
}

// A data directory whose store holds the money the recorded run started with.
void PrepareStore(const fs::path& dir) {
  fs::create_directories(dir);
  auto opened = PreferencesStore::Open(dir);
  ASSERT_TRUE(opened.store) << opened.report.message;
  std::string error;
  ASSERT_TRUE(
      opened.store->Commit(true, {{SaveKeys::PlayerMoney, platform::PreferenceValue(kStartMoney)}}, error))
      << error;
}

pid_t StartGame(const std::vector<std::string>& args) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  int null = open("/dev/null", O_WRONLY);
  if (null >= 0) {
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  std::vector<char*> argv{const_cast<char*>(TOYSHOP_EXE)};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(TOYSHOP_EXE, argv.data());
  _exit(127);
}

std::map<std::string, platform::PreferenceValue, std::less<>> Stored(const fs::path& dir) {
  auto opened = PreferencesStore::Open(dir, std::chrono::milliseconds(0));
  EXPECT_EQ(opened.report.status, PreferencesStore::OpenStatus::Opened) << opened.report.message;
  return opened.store ? opened.store->TakeLoaded() : decltype(opened.store->TakeLoaded()){};
}

// The store's own books: the money saved plus what the saved purchases and part payments cost
// is the money the run started with. A save torn between paying and buying breaks it.
void ExpectTheSaveAddsUp(const fs::path& dir, const BuyingRun& run, const std::string& what) {
  engine::testing::World world;
  ASSERT_EQ(platform::PlayerPrefs::Open(dir, std::chrono::milliseconds(0)).status,
            PreferencesStore::OpenStatus::Opened)
      << what;
  const int money = SaveLoader::GetPlayerMoney();
  const std::vector<std::int32_t> bought = SaveLoader::GetBoughtZones();
  auto price = [&](int position) {
    auto it = run.prices.find(position);
    if (it != run.prices.end()) return it->second;
    ADD_FAILURE() << what << ": position " << position << " saved, but it is no buy zone";
    return 0;
  };
  long paid = 0;
  for (int position : bought) paid += price(position);
  for (const auto& [position, remaining] : SaveLoader::GetZonesCosts())
    if (std::find(bought.begin(), bought.end(), position) == bought.end())
      paid += price(position) - remaining;
  EXPECT_EQ(money + paid, kStartMoney) << what << ": money " << money << ", paid " << paid;
  platform::PlayerPrefs::Close();
}

// The first purchase has reached the disk once the store's log file grows past its header.
bool HasFirstSave(const fs::path& dir) {
  std::error_code ec;
  const auto size = fs::file_size(dir / (std::string(PreferencesStore::kFileName) + "-wal"), ec);
  return !ec && size > 1024;
}

void CopyStore(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path f = from / (std::string(PreferencesStore::kFileName) + suffix);
    if (fs::exists(f)) fs::copy_file(f, to / f.filename(), fs::copy_options::overwrite_existing);
  }
}

struct TempDir {
  TempDir() {
    std::string name = (fs::temp_directory_path() / "toyshop-kills-XXXXXX").string();
    if (mkdtemp(name.data())) path = name;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
  fs::path path;
};

TEST(SavesUnderKillsTest, TheGameKilledWhilePlayingAndSavingStartsFromAWholeSave) {
  TempDir temp;
  const fs::path root = temp.path;
  const BuyingRun run = RecordBuyingRun(root / "buying.input");
  ASSERT_GE(run.bought, 3) << "the recorded player buys zones";

  // Played out undisturbed, the replay saves the purchases.
  const fs::path whole = root / "whole";
  PrepareStore(whole);
  // Watched from outside: when the first purchase reaches the disk and when the run ends.
  const auto started = std::chrono::steady_clock::now();
  auto sinceStart = [&started] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  };
  const pid_t wholePid =
      StartGame({"--headless", "--replay", run.recording.string(), "--data-dir", whole.string()});
  ASSERT_GT(wholePid, 0);
  double firstSaveMs = -1.0;
  int status = 0;
  while (waitpid(wholePid, &status, WNOHANG) == 0) {
    if (firstSaveMs < 0 && HasFirstSave(whole)) firstSaveMs = sinceStart();
    usleep(10000);
  }
  const double runMs = sinceStart();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the undisturbed run failed: " << status;
  ASSERT_GT(firstSaveMs, 0.0) << "the run saved something";
  {
    engine::testing::World world;
    platform::PlayerPrefs::Open(whole, std::chrono::milliseconds(0));
    ASSERT_GE(SaveLoader::GetBoughtZones().size(), 3u) << "the replay bought what the recording did";
    platform::PlayerPrefs::Close();
  }
  ExpectTheSaveAddsUp(whole, run, "undisturbed");

  std::mt19937 rng(25);
  // Kills land after the round's own first purchase reached the disk, somewhere in the first
  // part of what the timed run played after it: the rounds run beside other tests, so their
  // speed is not the timed run's, and a round that still finished first is played again with
  // a shorter wait.
  const double window = std::max(50.0, (runMs - firstSaveMs) * 0.6);
  std::uniform_real_distribution<double> killAfterMs(0.0, window);
  int killed = 0, killedWithProgress = 0;
  for (int round = 0; round < 5; ++round) {
    const std::string what = "kill " + std::to_string(round);
    const fs::path dir = root / ("killed" + std::to_string(round));
    const fs::path atStop = root / ("stopped" + std::to_string(round));
    double wait = killAfterMs(rng);
    for (int attempt = 0; attempt < 4; ++attempt, wait *= 0.3) {
      fs::remove_all(dir);
      fs::remove_all(atStop);
      PrepareStore(dir);
      const pid_t pid =
          StartGame({"--headless", "--replay", run.recording.string(), "--data-dir", dir.string()});
      ASSERT_GT(pid, 0);
      while (!HasFirstSave(dir) && waitpid(pid, &status, WNOHANG) == 0) usleep(2000);
      usleep(static_cast<useconds_t>(wait * 1000.0));
      // Frozen, the files on disk are what a kill at this instant leaves; the kill must lose
      // nothing of it.
      ASSERT_EQ(kill(pid, SIGSTOP), 0);
      CopyStore(dir, atStop);
      ASSERT_EQ(kill(pid, SIGKILL), 0);
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      if (WIFSIGNALED(status)) break;
    }
    killed += WIFSIGNALED(status);

    const auto saved = Stored(dir);
    EXPECT_EQ(saved, Stored(atStop)) << what << ": the kill lost what was on disk";
    ASSERT_TRUE(saved.count(SaveKeys::PlayerMoney)) << what;
    killedWithProgress += WIFSIGNALED(status) && std::get<int>(saved.at(SaveKeys::PlayerMoney)) < kStartMoney;
    ExpectTheSaveAddsUp(dir, run, what);

    // The game starts from the saved game and carries on with it.
    const toyshoptest::ProcessResult next =
        toyshoptest::RunToyshop({"--headless", "--frames", "180", "--data-dir", dir.string()});
    EXPECT_EQ(next.exitCode, 0) << what << "\n" << next.output;
    EXPECT_NE(next.output.find("active Shop; money " +
                               std::to_string(std::get<int>(saved.at(SaveKeys::PlayerMoney)))),
              std::string::npos)
        << what << "\n"
        << next.output;
  }
  EXPECT_GE(killed, 3) << "most rounds were killed while playing";
  EXPECT_GE(killedWithProgress, 1) << "purchases reach the disk while the game plays, not only as it quits";
}

}  // namespace
