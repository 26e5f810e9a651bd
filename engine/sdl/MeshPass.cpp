#include "engine/sdl/MeshPass.h"

#include <algorithm>

#include "engine/core/Asset.h"
#include "engine/core/ComponentWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine::sdl {

namespace {
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat4 uNormal;
out vec3 vNormal;
out vec2 vUv;
void main() {
  gl_Position = uMvp * vec4(aPosition, 1.0);
  vNormal = mat3(uNormal) * aNormal;
  vUv = aUv;
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uLight;
uniform float uAmbient;
uniform bool uTextured;
uniform bool uLit;
uniform sampler2D uTex;
uniform vec4 uUvTransform;
out vec4 fragColor;
void main() {
  vec4 c = uColor;
  if (uTextured) {
    // Image rows run from the top, mesh texture coordinates from the bottom.
    vec2 uv = vUv * uUvTransform.zw + uUvTransform.xy;
    c *= texture(uTex, vec2(uv.x, 1.0 - uv.y));
  }
  if (uLit) {
    float diffuse = max(dot(normalize(vNormal), -uLight), 0.0);
    c.rgb *= uAmbient + (1.0 - uAmbient) * diffuse;
  }
  fragColor = c;
}
)";
}  // namespace

MeshPass::~MeshPass() {
  for (Mesh& m : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    glDeleteVertexArrays(1, &m.vao);
  }
  if (program_) glDeleteProgram(program_);
}

bool MeshPass::Init(std::string& error) {
  program_ = LinkProgram(kVertex, kFragment, error);
  if (!program_) return false;
  uMvp_ = glGetUniformLocation(program_, "uMvp");
  uNormal_ = glGetUniformLocation(program_, "uNormal");
  uColor_ = glGetUniformLocation(program_, "uColor");
  uLight_ = glGetUniformLocation(program_, "uLight");
  uAmbient_ = glGetUniformLocation(program_, "uAmbient");
  uTextured_ = glGetUniformLocation(program_, "uTextured");
  uLit_ = glGetUniformLocation(program_, "uLit");
  uTex_ = glGetUniformLocation(program_, "uTex");
  uUvTransform_ = glGetUniformLocation(program_, "uUvTransform");
  for (std::size_t i = 0; i < meshes_.size(); ++i) {
    const PrimitiveMesh& src = PrimitiveMesh::Get(static_cast<PrimitiveType>(i));
    Mesh& m = meshes_[i];
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(src.vertices.size() * sizeof(PrimitiveMesh::Vertex)),
                 src.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(src.indices.size() * sizeof(std::uint32_t)),
                 src.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(PrimitiveMesh::Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PrimitiveMesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PrimitiveMesh::Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PrimitiveMesh::Vertex, uv)));
    m.count = static_cast<GLsizei>(src.indices.size());
  }
  glBindVertexArray(0);
  return true;
}

void MeshPass::Draw(PrimitiveType type, const Matrix4x4& model, const Matrix4x4& viewProjection, Color color,
                    GLuint texture, Vector2 offset, Vector2 scale, bool lit) {
  const Mesh& m = meshes_[static_cast<std::size_t>(type)];
  Matrix4x4 mvp = viewProjection * model;
  Matrix4x4 normal = model.inverse().transpose();
  glUniformMatrix4fv(uMvp_, 1, GL_FALSE, mvp.m.data());
  glUniformMatrix4fv(uNormal_, 1, GL_FALSE, normal.m.data());
  glUniform4f(uColor_, color.r, color.g, color.b, color.a);
  glUniform1i(uTextured_, texture != 0);
  glUniform1i(uLit_, lit);
  if (texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform4f(uUvTransform_, offset.x, offset.y, scale.x, scale.y);
  }
  glBindVertexArray(m.vao);
  glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
}

void MeshPass::DrawRenderers(const Matrix4x4& view, const Matrix4x4& projection,
                             const TextureLookup& textures) {
  drawCalls_ = 0;
  const auto& all = ComponentWorld<MeshRenderer>::Live();
  if (all.empty()) return;
  Matrix4x4 vp = projection * view;
  glUseProgram(program_);
  glUniform3f(uLight_, lightDirection.x, lightDirection.y, lightDirection.z);
  glUniform1f(uAmbient_, ambient);
  glUniform1i(uTex_, 0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Meshes are wound clockwise seen from outside; in a left-handed view the screen keeps that.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);

  struct Pending {
    const MeshRenderer* r;
    Matrix4x4 model;
    float depth;
  };
  std::vector<Pending> seeThrough;
  for (const MeshRenderer* r : all) {
    Matrix4x4 model = r->localToWorldMatrix();
    if (r->color.a < 1.0f) {
      Vector3 centre = view.MultiplyPoint3x4(Vector3{model(0, 3), model(1, 3), model(2, 3)});
      seeThrough.push_back({r, model, centre.z});
      continue;
    }
    GLuint tex = textures ? textures(r->texture.get()) : 0;
    Draw(r->primitive, model, vp, r->color, tex, r->textureOffset, r->textureScale, true);
  }
  if (seeThrough.empty()) return;
  std::stable_sort(seeThrough.begin(), seeThrough.end(),
                   [](const Pending& a, const Pending& b) { return a.depth > b.depth; });
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Pending& p : seeThrough) {
    GLuint tex = textures ? textures(p.r->texture.get()) : 0;
    Draw(p.r->primitive, p.model, vp, p.r->color, tex, p.r->textureOffset, p.r->textureScale, true);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void MeshPass::DrawBillboards(const Matrix4x4& view, const Matrix4x4& projection, Quaternion cameraRotation,
                              const std::vector<Billboard>& billboards) {
  if (billboards.empty()) return;
  Matrix4x4 vp = projection * view;
  glUseProgram(program_);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Billboard& b : billboards) {
    // The quad faces -Z, so turned like the camera it faces the camera.
    Matrix4x4 model = Matrix4x4::TRS(b.position, cameraRotation, Vector3{b.size, b.size, b.size});
    Draw(PrimitiveType::Quad, model, vp, b.color, 0, {}, {1, 1}, false);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine::sdl
