#pragma once

#include <string>
#include <vector>

#include <imgui.h>

#include "engine/core/Matrix4x4.h"
#include "engine/sdl/Gl.h"

namespace engine::sdl {

// Draws 2D geometry built with Dear ImGui draw lists: the screen's user interface in pixels,
// and world-space canvases through a 3D transform. It owns the ImGui context (used only for
// its draw lists and font atlas, never for widgets) and the DejaVu fonts.
class UiRenderer {
 public:
  static constexpr const char* kFontDirectory = "/usr/share/fonts/truetype/dejavu/";

  UiRenderer() = default;
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool Init(std::string& error);

  // Starts a frame of the given size: every list handed out is empty again.
  void BeginFrame(int width, int height);
  // A list whose coordinates are screen pixels from the top left.
  ImDrawList& screenList() { return *screen_; }
  // A fresh list for one world-space canvas, drawn later with DrawWorldList.
  ImDrawList& NewWorldList();
  // Draws a list whose coordinates `toClip` takes to clip space, depth-tested against the
  // scene, with no scissor clipping.
  void DrawWorldList(const ImDrawList& list, const Matrix4x4& toClip);
  // Draws the screen list on top of everything.
  void DrawScreen();
  void EndFrame();

  // The font closest to a pixel size (text is scaled from it), regular or bold.
  ImFont* FontFor(float pixelSize, bool bold = false) const;
  static ImTextureID TextureId(GLuint texture) {
    return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture));
  }

 private:
  void Draw(const ImDrawList& list, const float* projection, bool scissor);

  ImGuiContext* context_ = nullptr;
  GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, fontTexture_ = 0;
  GLint uProjection_ = -1, uTex_ = -1;
  int width_ = 0, height_ = 0;
  ImDrawList* screen_ = nullptr;
  std::vector<ImDrawList*> worldLists_;
  std::size_t worldUsed_ = 0;
  struct Baked {
    float size;
    bool bold;
    ImFont* font;
  };
  std::vector<Baked> fonts_;
};

}  // namespace engine::sdl
