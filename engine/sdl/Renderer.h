#pragma once

#include <memory>
#include <string>

#include "engine/sdl/CanvasPainter.h"
#include "engine/sdl/MeshPass.h"
#include "engine/sdl/TextureCache.h"
#include "engine/sdl/UiRenderer.h"

namespace engine {
class Asset;
class Camera;
}  // namespace engine

namespace engine::sdl {

// Draws one frame of the running game into the current GL context: the main camera's view of
// the mesh renderers and particles, the world-space canvases in it, then the screen's
// canvases on top. Needs a current OpenGL 3.3 core context for its whole life.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool Init(std::string& error);
  void RenderFrame(int width, int height);

  // The texture of a sprite asset (0 for none or an asset without pixels).
  GLuint TextureOf(const Asset* asset);

  MeshPass& meshes() { return meshes_; }
  UiRenderer& ui() { return ui_; }

  // What the last frame drew, for benchmarks and tests.
  struct Stats {
    int meshDrawCalls = 0;
    long meshTriangles = 0;
    int particles = 0;
    int graphics = 0;
    int worldCanvases = 0;
  };
  const Stats& stats() const { return stats_; }

 private:
  void DrawParticles(const Camera& camera, const Matrix4x4& view, const Matrix4x4& projection);

  MeshPass meshes_;
  UiRenderer ui_;
  TextureCache textures_;
  CanvasPainter painter_;
  std::vector<MeshPass::Billboard> billboards_;
  Stats stats_;
  int frames_ = 0;
};

}  // namespace engine::sdl
