/*
 * Reads the GL back buffer into memory, and writes the result as a PNG or looks up single pixels
 * in it. GL returns the bottom row first, so Capture turns the rows over, and At turns its y over
 * again to find the stored row.
 */
#include "engine/sdl/Screenshot.h"

#include <stb_image_write.h>

#include <cstring>

#include "engine/sdl/Gl.h"

namespace engine::sdl {

Screenshot Screenshot::Capture(int width, int height) {
  Screenshot s;
  s.width = width;
  s.height = height;
  const auto row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
  // Rows must follow each other without padding: at an alignment of 8, a row 3 pixels wide would
  // take 16 bytes instead of 12 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  s.rgba.resize(bottomUp.size());
  for (int y = 0; y < height; ++y)
    std::memcpy(s.rgba.data() + static_cast<std::size_t>(y) * row,
                bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
  // The window's alpha channel means nothing on screen; a PNG viewer would show holes.
  for (std::size_t i = 3; i < s.rgba.size(); i += 4) s.rgba[i] = 255;
  return s;
}

bool Screenshot::WritePng(const std::filesystem::path& file, std::string& error) const {
  if (width <= 0 || height <= 0) {
    error = "there is no frame to write to '" + file.string() + "'";
    return false;
  }
  if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
    error = "can't write the screenshot '" + file.string() + "'";
    return false;
  }
  return true;
}

std::array<std::uint8_t, 4> Screenshot::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // In a 4 by 3 image, (1, 0) lies in stored row 2: pixel 2 * 4 + 1 = 9, byte 36.
  const std::uint8_t* p =
      rgba.data() + (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                        4;
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine::sdl
