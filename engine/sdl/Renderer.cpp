#include "engine/sdl/Renderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace engine::sdl {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

bool Renderer::Init(std::string& error) {
  return meshes_.Init(error) && ui_.Init(error);
}

GLuint Renderer::TextureOf(const Asset* asset) {
  (void)asset;
  return 0;
}

void Renderer::DrawParticles(const Camera&, const Matrix4x4&, const Matrix4x4&) {}

void Renderer::DrawCanvases(const Camera*, const Matrix4x4&, int, int) {}

void Renderer::RenderFrame(int width, int height) {
  glViewport(0, 0, width, height);
  Camera* camera = Camera::main();
  Color bg = camera ? camera->backgroundColor : Color::black();
  glClearColor(bg.r, bg.g, bg.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  ui_.BeginFrame(width, height);
  Matrix4x4 viewProjection;
  if (camera) {
    Matrix4x4 view = camera->worldToCameraMatrix();
    Matrix4x4 projection = camera->projectionMatrix();
    viewProjection = projection * view;
    meshes_.DrawRenderers(view, projection, [this](const Asset* a) { return TextureOf(a); });
    DrawParticles(*camera, view, projection);
  }
  DrawCanvases(camera, viewProjection, width, height);
  ui_.DrawScreen();
  ui_.EndFrame();
  // Sprites of unloaded scenes go once in a while, not every frame.
  if (++frames_ % 120 == 0) textures_.Purge();
}

}  // namespace engine::sdl
