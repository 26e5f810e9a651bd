#include "platform/DesktopServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/testing/World.h"
#include "platform/CurlWebRequest.h"
#include "platform/DesktopBrowser.h"
#include "platform/DesktopHaptics.h"
#include "platform/PlayerPrefs.h"

namespace {

// Sets or clears an environment variable for one scope.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // The old value is copied because a later setenv may invalidate the pointer from getenv. An
    // empty optional means the variable was unset, which differs from set but empty.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DesktopServices, TheDataDirectoryFollowsXdgWithAHomeFallback) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string expected;
  };
  // An empty or relative XDG value counts as unset and falls back to the home directory.
  const Case cases[] = {
      {"/data/xdg", "/home/p", "/data/xdg/toyshop"},
      {nullptr, "/home/p", "/home/p/.local/share/toyshop"},
      {"", "/home/p", "/home/p/.local/share/toyshop"},
      {"relative/dir", "/home/p", "/home/p/.local/share/toyshop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(platform::DefaultDataDir(), std::filesystem::path(c.expected));
  }
}

TEST(DesktopServices, InstallingThemOpensTheStoreAndSwapsInTheRealImplementations) {
  engine::testing::World world;
  const auto dir = world.dataDir() / "given";
  EXPECT_EQ(platform::InstallDesktopServices(dir.string()), dir);
  EXPECT_EQ(platform::PlayerPrefs::storePath(), dir / platform::PreferencesStore::kFileName);
  // The cast gives null for any other implementation.
  EXPECT_NE(dynamic_cast<platform::DesktopHaptics*>(&platform::Haptics::Current()), nullptr);
  EXPECT_NE(dynamic_cast<platform::DesktopBrowser*>(&platform::Browser::Current()), nullptr);
  EXPECT_NE(dynamic_cast<platform::CurlWebRequest*>(&platform::WebRequest::Current()), nullptr);
}

}  // namespace
