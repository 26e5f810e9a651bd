#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// Where the game keeps the player's data: $XDG_DATA_HOME/toyshop, else
// ~/.local/share/toyshop (XDG ignores a relative XDG_DATA_HOME), else ./toyshop-data when
// there is no home at all.
std::filesystem::path DefaultDataDir();

// Wires the real device services for a desktop run: the preferences store in `dataDir`
// (the default one when empty), desktop haptics, the desktop browser and web requests over
// libcurl, and the SDK stand-ins' call logs in its "sdk" folder. Returns the data directory in use.
std::filesystem::path InstallDesktopServices(const std::string& dataDir);

// Prepares the stand-ins of the phone's SDKs for a run in the current engine: their random
// streams from the run's seed, their settings from the data asset and `configFile` (none
// when empty), and services that wait for the player in a window (`windowed`) or play out
// by themselves headless. False with the reason in `error` when the settings can't be loaded.
bool StartSdkStandIns(std::uint64_t seed, const std::string& configFile, bool windowed, std::string& error);

}  // namespace platform
