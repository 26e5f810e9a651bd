/*
 * Gathers ImGui draw lists into batches of textured triangles and draws each batch with one
 * upload. Init must succeed before any frame; BeginFrame then resets the screen list and the frame
 * size that the clipping and area sums use. Both kinds of list go through Add, which copies the
 * vertices into runs chosen by RunFor, and Flush turns each run into one draw. The pending runs
 * and matrices are shared state, so a batch holds either world lists or screen lists, and Add
 * flushes when the kind changes.
 */
#include "engine/sdl/UiRenderer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>

namespace engine::sdl {

namespace {
// The array length here must equal kBatchMatrices, which sizes the uniform buffer and limits a
// batch. aMatrix picks the matrix of the list a vertex came from.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in uint aMatrix;
layout(std140) uniform Matrices { mat4 uToClip[256]; };
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uToClip[aMatrix] * vec4(aPosition, 0.0, 1.0);
}
)";
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTex, vUv); }
)";

// Two sizes keep small labels crisp and large counters smooth when scaled.
constexpr float kBakedSizes[] = {26.0f, 64.0f};
}  // namespace

// The draw lists go before the ImGui context because they point into its shared data. The GL
// context must still be current here. The checks let a renderer whose Init failed halfway be
// destroyed too.
UiRenderer::~UiRenderer() {
  if (world_) IM_DELETE(world_);
  if (screen_) IM_DELETE(screen_);
  if (fontTexture_) glDeleteTextures(1, &fontTexture_);
  if (ubo_) glDeleteBuffers(1, &ubo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
  if (context_) ImGui::DestroyContext(context_);
}

// Returns false with the reason in `error`; what was made by then stays in the members for the
// destructor to release.
bool UiRenderer::Init(std::string& error) {
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // Our lists may exceed 64k vertices; the draw below honours each command's vertex offset.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;

  // Pairs of first and last code points, both included, ended by a zero. The array is static
  // because the atlas keeps only the pointer and reads it when it is built, after this loop.
  static const ImWchar ranges[] = {0x0020, 0x00FF, 0x2000, 0x206F, 0x20A0, 0x20CF,
                                   0x2190, 0x21FF, 0x2600, 0x26FF, 0};
  for (bool bold : {false, true}) {
    std::string file = std::string(kFontDirectory) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    if (!std::filesystem::exists(file)) {
      error = "the font '" + file + "' is missing (install fonts-dejavu-core)";
      return false;
    }
    for (float size : kBakedSizes) {
      ImFontConfig cfg;
      cfg.OversampleH = 2;
      cfg.OversampleV = 2;
      ImFont* f = io.Fonts->AddFontFromFileTTF(file.c_str(), size, &cfg, ranges);
      if (!f) {
        error = "can't load the font '" + file + "'";
        return false;
      }
      // Each weight's sizes are added in ascending order, which FontFor's search depends on.
      fonts_.push_back({size, bold, f});
    }
  }
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  glGenTextures(1, &fontTexture_);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // Draw commands carry this id, and Add turns it back into the GL texture name.
  io.Fonts->SetTexID(TextureId(fontTexture_));

  program_ = LinkProgram(kVertex, kFragment, error);
  if (!program_) return false;
  uTex_ = glGetUniformLocation(program_, "uTex");
  // Binding point 0 is the one Flush attaches the matrix buffer to.
  glUniformBlockBinding(program_, glGetUniformBlockIndex(program_, "Matrices"), 0);
  glGenBuffers(1, &ubo_);
  glBindBuffer(GL_UNIFORM_BUFFER, ubo_);
  // Full size from the start: the block is read as a whole, whatever part a batch fills.
  glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(kBatchMatrices * 16 * sizeof(float)), nullptr,
               GL_STREAM_DRAW);
  glBindBuffer(GL_UNIFORM_BUFFER, 0);
  MakeVertexArray(vao_, vbo_, ibo_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  FloatAttribute(0, 2, stride, offsetof(Vertex, pos));
  FloatAttribute(1, 2, stride, offsetof(Vertex, uv));
  glEnableVertexAttribArray(2);
  // The colour's four bytes are normalised, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, col)));
  glEnableVertexAttribArray(3);
  // The integer form of the call is needed: the shader reads a uint, and glVertexAttribPointer
  // would supply floats.
  glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, stride, reinterpret_cast<void*>(offsetof(Vertex, matrix)));
  glBindVertexArray(0);
  screen_ = IM_NEW(ImDrawList)(ImGui::GetDrawListSharedData());
  world_ = IM_NEW(ImDrawList)(ImGui::GetDrawListSharedData());
  return true;
}

// Takes the first baked size that is at least the one asked for, or the largest if none is: 20
// gives the 26 font, 30 gives 64, and 100 also gives 64. Null only when no font of that weight was
// loaded.
ImFont* UiRenderer::FontFor(float pixelSize, bool bold) const {
  ImFont* best = nullptr;
  for (const Baked& b : fonts_) {
    if (b.bold != bold) continue;
    best = b.font;
    if (b.size >= pixelSize) break;
  }
  return best;
}

void UiRenderer::BeginFrame(int width, int height) {
  ImGui::SetCurrentContext(context_);
  width_ = width;
  height_ = height;
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  io.DeltaTime = 1.0f / 60.0f;
  // The frame sets up the shared draw data (white pixel, font) that lists rely on.
  ImGui::NewFrame();
  screen_->_ResetForNewFrame();
  screen_->PushTextureID(io.Fonts->TexID);
  screen_->PushClipRect(ImVec2(0, 0), io.DisplaySize);
  draws_ = 0;
}

// The same list is returned each time, so a canvas must go to AddWorldList before the next call
// empties it. Reuse is possible because Add copies the vertices out.
ImDrawList& UiRenderer::NewWorldList() {
  ImDrawList& l = *world_;
  l._ResetForNewFrame();
  l.PushTextureID(ImGui::GetIO().Fonts->TexID);
  // World lists are not clipped in 2D; an enormous rectangle keeps every primitive.
  l.PushClipRect(ImVec2(-1e9f, -1e9f), ImVec2(1e9f, 1e9f));
  return l;
}

void UiRenderer::EndFrame() {
  ImGui::EndFrame();
}

void UiRenderer::AddWorldList(const ImDrawList& list, const Matrix4x4& toClip) {
  Add(list, toClip.m.data(), false);
}

void UiRenderer::DrawWorldLists() {
  Flush();
}

void UiRenderer::DrawScreen() {
  glDisable(GL_DEPTH_TEST);
  // Pixels from the top left to clip space.
  float l = 0, r = static_cast<float>(width_), t = 0, b = static_cast<float>(height_);
  // Column by column, as GL reads it. With a width of 540, x = 0 goes to -1 and x = 540 to 1; y is
  // flipped, so the top row goes to 1 and the bottom to -1.
  const float ortho[16] = {
      2.0f / (r - l),    0, 0, 0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r),
      (t + b) / (b - t), 0, 1};
  // If world lists are still pending, this call flushes them first, because the scissor flag
  // differs.
  Add(*screen_, ortho, true);
  Flush();
}

void UiRenderer::Add(const ImDrawList& list, const float* toClip, bool scissor) {
  if (list.CmdBuffer.empty() || list.VtxBuffer.empty()) return;
  // A 257th matrix would not fit the uniform block, so the full batch is drawn first and this list
  // starts the next one at index 0.
  if (scissor != batchScissor_ || matrices_.size() == kBatchMatrices * 16) Flush();
  batchScissor_ = scissor;
  const auto matrix = static_cast<std::uint32_t>(matrices_.size() / 16);
  matrices_.insert(matrices_.end(), toClip, toClip + 16);
  for (const ImDrawCmd& cmd : list.CmdBuffer) {
    if (cmd.UserCallback || cmd.ElemCount == 0) continue;
    GLint box[4] = {0, 0, 0, 0};
    if (scissor) {
      float x0 = std::max(cmd.ClipRect.x, 0.0f), y0 = std::max(cmd.ClipRect.y, 0.0f);
      float x1 = std::min(cmd.ClipRect.z, static_cast<float>(width_));
      float y1 = std::min(cmd.ClipRect.w, static_cast<float>(height_));
      // Nothing of the command is inside the frame, and glScissor rejects negative sizes.
      if (x1 <= x0 || y1 <= y0) continue;
      box[0] = static_cast<GLint>(x0);
      // ImGui measures from the top and glScissor from the bottom. In a frame 960 high, a clip
      // from y = 100 to 300 becomes a box starting at 660 with height 200.
      box[1] = static_cast<GLint>(static_cast<float>(height_) - y1);
      box[2] = static_cast<GLint>(x1 - x0);
      box[3] = static_cast<GLint>(y1 - y0);
    }
    // A command's vertices lie together in its list.
    const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
    // Finds the span of vertices the command uses, so that only those are copied and measured.
    // ElemCount is not zero here, so lo ends up no greater than hi.
    unsigned lo = UINT_MAX, hi = 0;
    for (unsigned i = 0; i < cmd.ElemCount; ++i) {
      lo = std::min<unsigned>(lo, idx[i]);
      hi = std::max<unsigned>(hi, idx[i]);
    }
    const unsigned first = cmd.VtxOffset + lo, last = cmd.VtxOffset + hi;
    const Area area = CommandArea(list, first, last, toClip, scissor);
    Run& run = RunFor(static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.TextureId)), box, area);
    const auto base = static_cast<std::uint32_t>(run.vertices.size());
    for (unsigned v = first; v <= last; ++v) {
      const ImDrawVert& d = list.VtxBuffer[static_cast<int>(v)];
      run.vertices.push_back({d.pos, d.uv, d.col, matrix});
    }
    // Indices are rebased from the list to the run: index 7 with lo = 5, added to a run that
    // already holds 100 vertices, becomes 102.
    for (unsigned i = 0; i < cmd.ElemCount; ++i) run.indices.push_back(base + idx[i] - lo);
    // The run's area must grow with every command that joins, or RunFor would later move a command
    // past pixels this one touches.
    run.area = {std::min(run.area[0], area[0]), std::min(run.area[1], area[1]),
                std::max(run.area[2], area[2]), std::max(run.area[3], area[3])};
  }
}

void UiRenderer::VertexBounds(const ImDrawList& list, unsigned first, unsigned last, ImVec2& mn, ImVec2& mx) {
  mn = list.VtxBuffer[static_cast<int>(first)].pos;
  mx = mn;
  for (unsigned v = first; v <= last; ++v) {
    const ImVec2 p = list.VtxBuffer[static_cast<int>(v)].pos;
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
}

// The points have z = 0 and w = 1, so the matrix's third column drops out and its fourth is added
// as it is.
UiRenderer::ClipCorners UiRenderer::CornersInClip(ImVec2 mn, ImVec2 mx, const float* toClip) {
  ClipCorners clip;
  const ImVec2 corners[4] = {mn, ImVec2(mn.x, mx.y), mx, ImVec2(mx.x, mn.y)};
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t row = 0; row < 4; ++row)
      clip[i][row] = toClip[row] * corners[i].x + toClip[4 + row] * corners[i].y + toClip[12 + row];
  return clip;
}

UiRenderer::Area UiRenderer::CommandArea(const ImDrawList& list, unsigned first, unsigned last,
                                         const float* toClip, bool scissor) const {
  ImVec2 mn, mx;
  VertexBounds(list, first, last, mn, mx);
  // Screen lists are in pixels already; a pixel's margin covers any rounding in the GL.
  if (scissor) return {mn.x - 1.0f, mn.y - 1.0f, mx.x + 1.0f, mx.y + 1.0f};
  // A world list's points lie in its plane, inside the rectangle round them, whose corners
  // the view takes to a quad holding all of them, as long as none is behind the eye.
  constexpr float kAll = 1e30f;
  Area area{kAll, kAll, -kAll, -kAll};
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  for (const auto& c : CornersInClip(mn, mx, toClip)) {
    const float cx = c[0], cy = c[1], cw = c[3];
    // Dividing by a w that is zero or negative would give a meaningless position, so the command
    // claims the whole plane and later commands are not moved past it. The negated test catches
    // NaN as well.
    if (!(cw > 1e-6f)) return {-kAll, -kAll, kAll, kAll};
    // Clip space to pixels from the top left: with a width of 540, cx / cw = 0.5 gives x = 405,
    // while cy / cw = 1 gives y = 0.
    const float x = (cx / cw * 0.5f + 0.5f) * w, y = (0.5f - cy / cw * 0.5f) * h;
    area = {std::min(area[0], x), std::min(area[1], y), std::max(area[2], x), std::max(area[3], y)};
  }
  return {area[0] - 2.0f, area[1] - 2.0f, area[2] + 2.0f, area[3] + 2.0f};
}

// Searches from the newest run backwards. With runs A and B pending, a command that matches A
// joins it only if its area misses B; otherwise it starts a third run. The match is tested before
// the overlap because joining a run it overlaps still draws it after that run's triangles. The
// reference holds only until the next call, which may grow `runs_`.
UiRenderer::Run& UiRenderer::RunFor(GLuint texture, const GLint box[4], const Area& area) {
  for (std::size_t k = runCount_, steps = 0; k-- > 0 && steps < kLookBack; ++steps) {
    Run& r = runs_[k];
    if (r.texture == texture && std::equal(box, box + 4, r.box)) return r;
    const bool overlaps =
        r.area[0] < area[2] && area[0] < r.area[2] && r.area[1] < area[3] && area[1] < r.area[3];
    if (overlaps) break;
  }
  if (runCount_ == runs_.size()) runs_.emplace_back();
  Run& r = runs_[runCount_++];
  r.texture = texture;
  std::copy(box, box + 4, r.box);
  r.area = area;
  r.vertices.clear();
  r.indices.clear();
  return r;
}

// Draws the pending batch in run order and empties it. With no runs it draws nothing but still
// clears the matrices, since a list whose commands were all skipped has left its matrix behind.
void UiRenderer::Flush() {
  if (runCount_ > 0) {
    vertices_.clear();
    indices_.clear();
    for (std::size_t k = 0; k < runCount_; ++k) {
      const Run& run = runs_[k];
      const auto base = static_cast<std::uint32_t>(vertices_.size());
      vertices_.insert(vertices_.end(), run.vertices.begin(), run.vertices.end());
      // Run indices count from the run's own first vertex; adding `base` makes them count from the
      // start of the shared buffer.
      for (std::uint32_t i : run.indices) indices_.push_back(base + i);
    }
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that coverage builds up: 0.5 drawn over 0.5 leaves 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    if (batchScissor_) {
      glDisable(GL_DEPTH_TEST);
      glEnable(GL_SCISSOR_TEST);
    } else {
      glEnable(GL_DEPTH_TEST);
      // The scene can hide a canvas, but canvases write no depth, so the transparent parts of
      // their quads can't hide what is drawn later.
      glDepthMask(GL_FALSE);
    }
    glUseProgram(program_);
    glUniform1i(uTex_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_UNIFORM_BUFFER, ubo_);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(matrices_.size() * sizeof(float)),
                    matrices_.data());
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, ubo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
    // The current run's first vertex and first index in the shared buffers. Runs of 4 and 8
    // vertices draw the ranges 0 to 3 and 4 to 11. Add puts vertices in every run it opens, so the
    // range's end can't wrap below zero.
    std::uint32_t vertex = 0, index = 0;
    for (std::size_t k = 0; k < runCount_; ++k) {
      const Run& run = runs_[k];
      if (batchScissor_) glScissor(run.box[0], run.box[1], run.box[2], run.box[3]);
      glBindTexture(GL_TEXTURE_2D, run.texture);
      // The range tells the GL which vertices to shade: without it, it shades far more.
      const auto count = static_cast<std::uint32_t>(run.indices.size());
      const auto vertices = static_cast<std::uint32_t>(run.vertices.size());
      glDrawRangeElements(
          GL_TRIANGLES, vertex, vertex + vertices - 1, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
          reinterpret_cast<void*>(static_cast<std::uintptr_t>(index) * sizeof(std::uint32_t)));
      vertex += vertices;
      index += count;
    }
    draws_ += static_cast<int>(runCount_);
    glBindVertexArray(0);
    // Both states would also limit a later glClear: the scissor box its area, the depth mask its
    // depth writes.
    if (batchScissor_)
      glDisable(GL_SCISSOR_TEST);
    else
      glDepthMask(GL_TRUE);
  }
  matrices_.clear();
  runCount_ = 0;
}

}  // namespace engine::sdl
