/*
 * Checks which addresses the browser service accepts and how the desktop version hands them on.
 * The address rules are tested against the recording browser that comes with the test world, so
 * nothing is launched. The desktop tests install a DesktopBrowser in its place and let it start a
 * small script as a real child process.
 */
#include "platform/Browser.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/testing/World.h"
#include "platform/DesktopBrowser.h"
#include "platform/RecordingBrowser.h"

namespace {

using platform::Browser;
using platform::RecordingBrowser;
namespace fs = std::filesystem;

TEST(Browser, OnlyHttpAndHttpsAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  };
  // The scheme may be in either case, but a host is required, so a port alone is refused. A space
  // is accepted in the path but not in the host or at the start, and a line break is refused.
  // Shell characters pass.
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/Store?id=net.x&y=1#top", true},
      {"https://user@example.com:8443/p", true},
      {"https://example.com/a?q=$(touch x);`id`|&>'\"*", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", false},
      {"ftp://example.com/file", false},
      {"market://details?id=net.x", false},
      {"example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://:80/", false},
      {"https://example.com/a b", true},
      {"https://exa mple.com/", false},
      {"https://example.com/\nrm", false},
      {" https://example.com", false},
      {"--help https://example.com", false},
      {"", false},
  };
  engine::testing::World world;
  RecordingBrowser* rec = RecordingBrowser::Active();
  ASSERT_NE(rec, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    rec->Clear();
    // The recorder and the logs are cleared for each case, so a warning or an address left by an
    // earlier one can't decide this one.
    world.logs().Clear();
    EXPECT_EQ(Browser::Current().OpenURL(c.url), c.opened);
    if (c.opened) {
      EXPECT_EQ(rec->opened(), std::vector<std::string>{c.url});
      EXPECT_TRUE(world.logs().entries().empty());
    } else {
      EXPECT_TRUE(rec->opened().empty());
      EXPECT_TRUE(
          world.logs().Contains(engine::LogLevel::Warning, "only http and https addresses are opened"));
    }
  }
}

// A file that can't be opened reads as an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Waits for something another process does; the bound only keeps a broken run from hanging.
template <class F>
bool Eventually(F done) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(DesktopBrowser, TheAddressReachesTheOpenerAsOneUnchangedArgument) {
  engine::testing::World world;
  const fs::path dir = world.dataDir();
  const fs::path opener = dir / "fake-opener";
  // Writes how many arguments it got and each one on its own line, then a marker.
  std::ofstream(opener) << "#!/bin/sh\n"
                           "out=\"$(dirname \"$0\")/opened\"\n"
                           "printf '%s\\n' \"$#\" > \"$out.tmp\"\n"
                           "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\n"
                           "mv \"$out.tmp\" \"$out\"\n";
  // The script needs the execute permission, or it could not be started.
  fs::permissions(opener, fs::perms::owner_all);

  // Each command substitution or redirection in this address would create a file if a shell ever
  // read it, so the absence of those files shows that none did.
  const std::string url = "https://example.com/p?a=1&b=$(touch " + (dir / "pwned").string() + ");c=`touch " +
                          (dir / "pwned2").string() + "`|d>" + (dir / "pwned3").string() + "'e'\"f\"*";
  auto browser = std::make_unique<platform::DesktopBrowser>(opener.string());
  auto* desktop = browser.get();
  Browser::SetCurrent(std::move(browser));
  ASSERT_TRUE(Browser::Current().OpenURL(url));

  // The script writes to a temporary name and renames it at the end, so once the file exists its
  // content is complete.
  ASSERT_TRUE(Eventually([&] { return fs::exists(dir / "opened"); }));
  EXPECT_EQ(ReadFile(dir / "opened"), "1\n" + url + "\n");
  for (const char* f : {"pwned", "pwned2", "pwned3"}) EXPECT_FALSE(fs::exists(dir / f)) << f;
  // Reaped once it ends: no zombie is left behind.
  const pid_t pid = desktop->lastPid();
  // This must hold before kill is called, since zero or a negative number would address process
  // groups.
  ASSERT_GT(pid, 0);
  // Signal 0 only asks whether the process exists. An ended child that nobody has waited for still
  // counts, so ESRCH means it was reaped.
  EXPECT_TRUE(Eventually([&] { return kill(pid, 0) != 0 && errno == ESRCH; }));
}

TEST(DesktopBrowser, AMissingOpenerIsReportedNotFatal) {
  engine::testing::World world;
  Browser::SetCurrent(
      std::make_unique<platform::DesktopBrowser>((world.dataDir() / "no-such-opener").string()));
  EXPECT_FALSE(Browser::Current().OpenURL("https://example.com"));
  EXPECT_TRUE(world.logs().Contains(engine::LogLevel::Warning, "Browser: can't start"));
}

TEST(DesktopBrowser, RefusedAddressesNeverStartTheOpener) {
  engine::testing::World world;
  // This opener could be started, so a pid still at -1 shows that the address was refused before
  // any launch.
  auto browser = std::make_unique<platform::DesktopBrowser>("/bin/true");
  auto* desktop = browser.get();
  Browser::SetCurrent(std::move(browser));
  EXPECT_FALSE(Browser::Current().OpenURL("file:///etc/passwd"));
  EXPECT_EQ(desktop->lastPid(), -1);
}

}  // namespace
