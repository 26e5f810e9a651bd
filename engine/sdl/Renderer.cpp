/*
 * Draws a frame in a fixed order: clear, mesh renderers, particles, world canvases, then the
 * overlay canvases and the UI screen on top. The mesh pass and the canvas painter both turn
 * sprites into GL textures through TextureOf, so they share one cache. Counts are collected in
 * stats_ as the steps finish.
 */
#include "engine/sdl/Renderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/ComponentWorld.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace engine::sdl {

// The painter's lookup captures this, which stays valid because a Renderer can't be copied or
// moved.
Renderer::Renderer() : painter_(ui_, [this](const Asset* a) { return TextureOf(a); }) {}
Renderer::~Renderer() = default;

bool Renderer::Init(std::string& error) {
  return meshes_.Init(error) && ui_.Init(error);
}

GLuint Renderer::TextureOf(const Asset* asset) {
  auto* sprite = dynamic_cast<const Sprite*>(asset);
  // The product is worked out in size_t so that large sides don't overflow int. A 64 by 32 sprite
  // needs 8192 bytes; with fewer it gets 0, plain colour.
  if (!sprite || sprite->width() <= 0 || sprite->height() <= 0 ||
      sprite->pixels().size() <
          static_cast<std::size_t>(sprite->width()) * static_cast<std::size_t>(sprite->height()) * 4)
    return 0;
  return textures_.Get(*sprite, sprite->width(), sprite->height(), sprite->pixels().data());
}

void Renderer::DrawParticles(const Camera& camera, const Matrix4x4& view, const Matrix4x4& projection) {
  billboards_.clear();
  for (ParticleSystem* ps : ComponentWorld<ParticleSystem>::Live())
    for (const Particle& p : ps->particles()) billboards_.push_back({p.position, p.size, p.color});
  stats_.particles = static_cast<int>(billboards_.size());
  meshes_.DrawBillboards(view, projection, camera.transform()->rotation(), billboards_);
}

void Renderer::RenderFrame(int width, int height) {
  glViewport(0, 0, width, height);
  Camera* camera = Camera::main();
  Color bg = camera ? camera->backgroundColor : Color::black();
  glClearColor(bg.r, bg.g, bg.b, 1.0f);
  // glClear leaves depth untouched while depth writes are masked off, so the mask has to be opened
  // first.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  ui_.BeginFrame(width, height);
  painter_.ResetCount();
  // Without a main camera the mesh and particle counts stay at these zeros.
  stats_ = {};
  if (camera) {
    Matrix4x4 view = camera->worldToCameraMatrix();
    Matrix4x4 projection = camera->projectionMatrix();
    meshes_.DrawRenderers(view, projection, height, [this](const Asset* a) { return TextureOf(a); });
    // Read before DrawParticles, so the billboards can't be counted among the meshes.
    stats_.meshDrawCalls = meshes_.drawCalls();
    stats_.meshTriangles = meshes_.triangles();
    DrawParticles(*camera, view, projection);
    painter_.PaintWorldCanvases(camera, projection * view);
  }
  painter_.PaintOverlayCanvases(height);
  ui_.DrawScreen();
  ui_.EndFrame();
  stats_.graphics = painter_.graphicsDrawn();
  stats_.worldCanvases = painter_.worldCanvasesDrawn();
  // Sprites of unloaded scenes go once in a while, not every frame.
  if (++frames_ % 120 == 0) textures_.Purge();
}

}  // namespace engine::sdl
