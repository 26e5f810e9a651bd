#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::sdl {

// Pixels of a finished frame, RGBA rows from the top.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // Reads the frame just drawn (before it is presented).
  static Screenshot Capture(int width, int height);
  bool WritePng(const std::filesystem::path& file, std::string& error) const;
  // The pixel at screen point (x, y) counted from the bottom left, as the game's screen
  // points are: {r, g, b, a}.
  std::array<std::uint8_t, 4> At(int x, int y) const;
};

}  // namespace engine::sdl
