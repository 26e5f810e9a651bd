#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/sdl/Gl.h"

namespace engine::sdl {

// GL textures of the images the game draws, uploaded the first time each is drawn and
// released once the image object is gone.
class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture for `owner`'s RGBA pixels (rows from the top), uploading them on first use.
  GLuint Get(const Object& owner, int width, int height, const std::uint8_t* rgba);
  // Frees the textures of destroyed owners.
  void Purge();
  std::size_t size() const { return textures_.size(); }

 private:
  struct Entry {
    GLuint texture = 0;
    std::weak_ptr<ObjectLife> life;
  };
  std::unordered_map<std::int64_t, Entry> textures_;
};

}  // namespace engine::sdl
