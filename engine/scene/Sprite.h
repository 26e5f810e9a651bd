#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Vector2.h"

namespace engine {

// An image for the user interface and world-space markers: a PNG under data/assets/, loaded
// by name through Resources::Load<Sprite>. The pixels stay in memory as RGBA rows from the
// top; the renderer uploads them when it first draws the sprite.
class Sprite final : public Asset {
 public:
  Sprite() = default;
  Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  // width * height * 4 bytes.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu; }
  // Size in world units.
  Vector2 size() const;

  void Fields(FieldVisitor& v) override;

  // Reads a PNG; null with the reason in `error` when it can't.
  static std::unique_ptr<Sprite> LoadPng(const std::filesystem::path& file, std::string& error);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
