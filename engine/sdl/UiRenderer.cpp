#include "engine/sdl/UiRenderer.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace engine::sdl {

namespace {
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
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

UiRenderer::~UiRenderer() {
  for (ImDrawList* l : worldLists_) IM_DELETE(l);
  if (screen_) IM_DELETE(screen_);
  if (fontTexture_) glDeleteTextures(1, &fontTexture_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
  if (context_) ImGui::DestroyContext(context_);
}

bool UiRenderer::Init(std::string& error) {
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // Our lists may exceed 64k vertices; the draw below honours each command's vertex offset.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;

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
  io.Fonts->SetTexID(TextureId(fontTexture_));

  program_ = LinkProgram(kVertex, kFragment, error);
  if (!program_) return false;
  uProjection_ = glGetUniformLocation(program_, "uProjection");
  uTex_ = glGetUniformLocation(program_, "uTex");
  MakeVertexArray(vao_, vbo_, ibo_);
  const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
  FloatAttribute(0, 2, stride, offsetof(ImDrawVert, pos));
  FloatAttribute(1, 2, stride, offsetof(ImDrawVert, uv));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
  glBindVertexArray(0);
  screen_ = IM_NEW(ImDrawList)(ImGui::GetDrawListSharedData());
  return true;
}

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
  worldUsed_ = 0;
}

ImDrawList& UiRenderer::NewWorldList() {
  if (worldUsed_ == worldLists_.size())
    worldLists_.push_back(IM_NEW(ImDrawList)(ImGui::GetDrawListSharedData()));
  ImDrawList& l = *worldLists_[worldUsed_++];
  l._ResetForNewFrame();
  l.PushTextureID(ImGui::GetIO().Fonts->TexID);
  // World lists are not clipped in 2D; an enormous rectangle keeps every primitive.
  l.PushClipRect(ImVec2(-1e9f, -1e9f), ImVec2(1e9f, 1e9f));
  return l;
}

void UiRenderer::EndFrame() {
  ImGui::EndFrame();
}

void UiRenderer::DrawWorldList(const ImDrawList& list, const Matrix4x4& toClip) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  Draw(list, toClip.m.data(), false);
  glDepthMask(GL_TRUE);
}

void UiRenderer::DrawScreen() {
  glDisable(GL_DEPTH_TEST);
  // Pixels from the top left to clip space.
  float l = 0, r = static_cast<float>(width_), t = 0, b = static_cast<float>(height_);
  const float ortho[16] = {
      2.0f / (r - l),    0, 0, 0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r),
      (t + b) / (b - t), 0, 1};
  Draw(*screen_, ortho, true);
}

void UiRenderer::Draw(const ImDrawList& list, const float* projection, bool scissor) {
  if (list.CmdBuffer.empty() || list.VtxBuffer.empty()) return;
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  if (scissor) glEnable(GL_SCISSOR_TEST);
  glUseProgram(program_);
  glUniformMatrix4fv(uProjection_, 1, GL_FALSE, projection);
  glUniform1i(uTex_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
               list.VtxBuffer.Data, GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.IdxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
               list.IdxBuffer.Data, GL_STREAM_DRAW);
  const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (const ImDrawCmd& cmd : list.CmdBuffer) {
    if (cmd.UserCallback || cmd.ElemCount == 0) continue;
    if (scissor) {
      float x0 = std::max(cmd.ClipRect.x, 0.0f), y0 = std::max(cmd.ClipRect.y, 0.0f);
      float x1 = std::min(cmd.ClipRect.z, static_cast<float>(width_));
      float y1 = std::min(cmd.ClipRect.w, static_cast<float>(height_));
      if (x1 <= x0 || y1 <= y0) continue;
      // Scissor boxes count from the bottom left.
      glScissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(height_) - y1),
                static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.TextureId)));
    glDrawElementsBaseVertex(
        GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(cmd.IdxOffset) * sizeof(ImDrawIdx)),
        static_cast<GLint>(cmd.VtxOffset));
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace engine::sdl
