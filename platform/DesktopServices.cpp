/*
 * Picks the data directory and puts the desktop implementations into the services' active slots. A
 * static reset puts recorders back for haptics and the browser, so the installation has to come
 * after it. StartSdkStandIns is a separate step that seeds the random streams, loads the settings
 * and only then installs the ad mediation.
 */
#include "platform/DesktopServices.h"

#include <cstdlib>
#include <memory>
#include <system_error>

#include "platform/CurlWebRequest.h"
#include "platform/DesktopBrowser.h"
#include "platform/DesktopHaptics.h"
#include "platform/PlayerPrefs.h"
#include "platform/SdkCallLog.h"
#include "platform/SdkRandom.h"
#include "platform/SdkSettings.h"
#include "platform/SimulatedAdMediation.h"
#include "platform/StoreService.h"

namespace platform {

std::filesystem::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "toyshop";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "toyshop";
  // With the error code the call doesn't throw; on failure it yields an empty path, which leaves
  // the relative "toyshop-data".
  std::error_code ec;
  return std::filesystem::current_path(ec) / "toyshop-data";
}

std::filesystem::path InstallDesktopServices(const std::string& dataDir) {
  std::filesystem::path dir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  PlayerPrefs::Open(dir);
  Haptics::SetCurrent(std::make_unique<DesktopHaptics>());
  Browser::SetCurrent(std::make_unique<DesktopBrowser>());
  WebRequest::SetCurrent(std::make_unique<CurlWebRequest>());
  SdkCallLog::SetDirectory(dir / "sdk");
  StoreService::Install(dir);
  return dir;
}

bool StartSdkStandIns(std::uint64_t seed, const std::string& configFile, bool windowed, std::string& error) {
  SdkRandom::InitState(seed);
  // A failed load leaves the previous mediation active, though the random state has already been
  // seeded.
  if (!SdkSettings::LoadForRun(configFile, error)) return false;
  AdMediation::SetCurrent(std::make_unique<SimulatedAdMediation>(windowed));
  return true;
}

}  // namespace platform
