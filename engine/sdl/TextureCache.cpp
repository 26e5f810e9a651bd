/*
 * Uploads an image's pixels the first time its owner asks and returns the stored texture for that
 * instance id from then on. While an entry stays, later calls ignore the size and pixels passed
 * in. Purge removes entries by their owner's life record, and the GL calls need the context
 * current.
 */
#include "engine/sdl/TextureCache.h"

namespace engine::sdl {

TextureCache::~TextureCache() {
  for (auto& [id, e] : textures_) glDeleteTextures(1, &e.texture);
}

GLuint TextureCache::Get(const Object& owner, int width, int height, const std::uint8_t* rgba) {
  auto it = textures_.find(owner.GetInstanceID());
  if (it != textures_.end()) return it->second.texture;
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  textures_[owner.GetInstanceID()] = {tex, owner.life()};
  return tex;
}

void TextureCache::Purge() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    auto life = it->second.life.lock();
    // An owner counts as gone when its record has expired or is held elsewhere but marked not
    // alive.
    if (!life || !life->alive) {
      glDeleteTextures(1, &it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
