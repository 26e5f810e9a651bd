#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Where the game keeps the player's data: $XDG_DATA_HOME/toyshop, else
// ~/.local/share/toyshop (XDG ignores a relative XDG_DATA_HOME), else ./toyshop-data when
// there is no home at all.
std::filesystem::path DefaultDataDir();

// Wires the real device services for a desktop run: the preferences store in `dataDir`
// (the default one when empty), desktop haptics, the desktop browser and web requests over
// libcurl. Returns the data directory in use.
std::filesystem::path InstallDesktopServices(const std::string& dataDir);

}  // namespace platform
