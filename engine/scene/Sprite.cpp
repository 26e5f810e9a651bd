/*
 * Decodes PNG files into RGBA sprites and registers that loader for the .png extension, so the
 * asset system can make sprites from such files.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

// Other parts of the engine may compile stb too; keeping ours static avoids clashing symbols.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO_WARNINGS
#include <stb_image.h>

namespace engine {

Sprite::Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
  SetName(std::move(name));
}

Vector2 Sprite::size() const {
  // Zero or a negative value falls back to 100, which avoids dividing by zero. At 100, an image of
  // 200 by 50 pixels measures 2 by 0.5 units.
  float ppu = pixelsPerUnit_ > 0 ? pixelsPerUnit_ : 100.0f;
  return {static_cast<float>(width_) / ppu, static_cast<float>(height_) / ppu};
}

void Sprite::Fields(FieldVisitor& v) {
  v.Field("pixelsPerUnit", pixelsPerUnit_);
}

std::unique_ptr<Sprite> Sprite::LoadPng(const std::filesystem::path& file, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // The 4 asks stb for RGBA whatever channels the file has, so a 2 by 3 image gives 24 bytes.
  stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  if (!data) {
    const char* why = stbi_failure_reason();
    error = std::string("not a readable PNG (") + (why ? why : "unknown reason") + ")";
    return nullptr;
  }
  std::vector<std::uint8_t> pixels(data,
                                   data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(data);
  return std::make_unique<Sprite>(file.stem().string(), w, h, std::move(pixels));
}

namespace {
// Exists only so that its initializer runs the registration during static initialization.
const bool pngRegistered = [] {
  TypeRegistry::RegisterFileAsset(
      ".png", [](const std::filesystem::path& file, std::string& error) -> std::unique_ptr<Asset> {
        return Sprite::LoadPng(file, error);
      });
  return true;
}();
}  // namespace

}  // namespace engine
