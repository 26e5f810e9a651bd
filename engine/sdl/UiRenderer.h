#pragma once

#include <cstdint>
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
  // An empty list for one world-space canvas, to hand to AddWorldList once painted.
  ImDrawList& NewWorldList();
  // Adds a list whose coordinates `toClip` takes to clip space to the world batch, drawn after
  // the lists added before it.
  void AddWorldList(const ImDrawList& list, const Matrix4x4& toClip);
  // Draws the world batch, depth-tested against the scene, with no scissor clipping, and
  // empties it.
  void DrawWorldLists();
  // Draws the screen list on top of everything.
  void DrawScreen();
  void EndFrame();

  // The font closest to a pixel size (text is scaled from it), regular or bold.
  ImFont* FontFor(float pixelSize, bool bold = false) const;
  static ImTextureID TextureId(GLuint texture) {
    return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture));
  }

 private:
  // Lists reach the GL in batches: one upload, and one draw for each run of neighbouring
  // commands that share a texture and a scissor box, whichever list they came from. Each
  // vertex names its list's matrix, so every point still goes to clip space through the very
  // matrix it had when each list was drawn on its own. Draw order is kept: the GL fills a
  // draw's triangles in order. (What a list cost on its own was its uploads and state, not
  // its draws.)
  static constexpr std::size_t kBatchMatrices = 256;  // 16 KB, what every GL takes in a block
  struct Vertex {
    ImVec2 pos, uv;
    ImU32 col;
    std::uint32_t matrix;
  };
  struct Run {
    GLuint texture;
    std::uint32_t first, count;
    GLint box[4];                   // scissor box, from the bottom left
    std::uint32_t lowest, highest;  // the vertices it uses
  };
  void Add(const ImDrawList& list, const float* toClip, bool scissor);
  void Flush();

  ImGuiContext* context_ = nullptr;
  GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, ubo_ = 0, fontTexture_ = 0;
  GLint uTex_ = -1;
  int width_ = 0, height_ = 0;
  ImDrawList* screen_ = nullptr;
  ImDrawList* world_ = nullptr;
  // The batch being gathered: world lists are depth-tested and not clipped, the screen's
  // are drawn over everything within their scissor boxes.
  bool batchScissor_ = false;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<float> matrices_;
  std::vector<Run> runs_;
  struct Baked {
    float size;
    bool bold;
    ImFont* font;
  };
  std::vector<Baked> fonts_;
};

}  // namespace engine::sdl
