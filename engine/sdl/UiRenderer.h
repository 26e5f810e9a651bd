#pragma once

#include <array>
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

  // The draws the frame's lists took so far.
  int draws() const { return draws_; }

  // The rectangle round a list's vertices `first` to `last`, in the list's coordinates.
  static void VertexBounds(const ImDrawList& list, unsigned first, unsigned last, ImVec2& mn, ImVec2& mx);
  // That rectangle's corners (min, then round to max and back) in clip space, as x, y, z and
  // w, where `toClip` (column-major) takes the list's plane.
  using ClipCorners = std::array<std::array<float, 4>, 4>;
  static ClipCorners CornersInClip(ImVec2 mn, ImVec2 mx, const float* toClip);

  // The font closest to a pixel size (text is scaled from it), regular or bold.
  ImFont* FontFor(float pixelSize, bool bold = false) const;
  static ImTextureID TextureId(GLuint texture) {
    return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture));
  }

 private:
  // Lists reach the GL in batches: one upload, and one draw for each run of commands that
  // share a texture and a scissor box, whichever list they came from. Each vertex names its
  // list's matrix, so every point still goes to clip space through the very matrix it had
  // when each list was drawn on its own. A command joins an earlier run of its texture only
  // when nothing drawn between them may touch a pixel it touches, so every pixel still sees
  // the same fragments in the same order (the GL fills a draw's triangles in order). Under
  // Mesa's software renderer each draw costs as much as a few hundred glyphs.
  static constexpr std::size_t kBatchMatrices = 256;  // 16 KB, what every GL takes in a block
  // Runs a command may be moved past. A short reach joins a label's picture, icon and text
  // with its neighbours'; a long one (32) gathered whole crowds into a draw, and although the
  // GL then did less work on this thread, the frame took longer under llvmpipe.
  static constexpr std::size_t kLookBack = 4;
  struct Vertex {
    ImVec2 pos, uv;
    ImU32 col;
    std::uint32_t matrix;
  };
  // Pixels from the top left a run's triangles may touch: left, top, right, bottom.
  using Area = std::array<float, 4>;
  struct Run {
    GLuint texture = 0;
    GLint box[4] = {};  // scissor box, from the bottom left
    Area area{};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // into `vertices`
  };
  void Add(const ImDrawList& list, const float* toClip, bool scissor);
  Area CommandArea(const ImDrawList& list, unsigned first, unsigned last, const float* toClip,
                   bool scissor) const;
  Run& RunFor(GLuint texture, const GLint box[4], const Area& area);
  void Flush();

  ImGuiContext* context_ = nullptr;
  GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, ubo_ = 0, fontTexture_ = 0;
  GLint uTex_ = -1;
  int width_ = 0, height_ = 0;
  int draws_ = 0;
  ImDrawList* screen_ = nullptr;
  ImDrawList* world_ = nullptr;
  // The batch being gathered: world lists are depth-tested and not clipped, the screen's
  // are drawn over everything within their scissor boxes.
  bool batchScissor_ = false;
  std::vector<float> matrices_;
  std::vector<Run> runs_;  // the first `runCount_` are this batch's; the rest keep their buffers
  std::size_t runCount_ = 0;
  std::vector<Vertex> vertices_;  // every run's, one after another, for the upload
  std::vector<std::uint32_t> indices_;
  struct Baked {
    float size;
    bool bold;
    ImFont* font;
  };
  std::vector<Baked> fonts_;
};

}  // namespace engine::sdl
