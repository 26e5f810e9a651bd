#include "engine/sdl/MeshPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Asset.h"
#include "engine/core/ComponentWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine::sdl {

namespace {
// Every primitive of one mesh and texture goes in one instanced draw: the per-object values
// travel as instance attributes instead of uniforms.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iMvp;
layout(location = 7) in mat3 iNormal;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iUvTransform;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vUvTransform;
void main() {
  gl_Position = iMvp * vec4(aPosition, 1.0);
  vNormal = iNormal * aNormal;
  vUv = aUv;
  vColor = iColor;
  vUvTransform = iUvTransform;
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vUvTransform;
uniform vec3 uLight;
uniform float uAmbient;
uniform bool uTextured;
uniform bool uLit;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
  if (uTextured) {
    // Image rows run from the top, mesh texture coordinates from the bottom.
    vec2 uv = vUv * vUvTransform.zw + vUvTransform.xy;
    c *= texture(uTex, vec2(uv.x, 1.0 - uv.y));
  }
  if (uLit) {
    float diffuse = max(dot(normalize(vNormal), -uLight), 0.0);
    c.rgb *= uAmbient + (1.0 - uAmbient) * diffuse;
  }
  fragColor = c;
}
)";

constexpr GLuint kInstanceAttribute = 3;

// The six planes that bound what a view-projection shows, each pointing inwards.
class ViewVolume {
 public:
  explicit ViewVolume(const Matrix4x4& vp) {
    for (int axis = 0; axis < 3; ++axis)
      for (int side = 0; side < 2; ++side) {
        float sign = side == 0 ? 1.0f : -1.0f;
        float p[4];
        for (int col = 0; col < 4; ++col) p[col] = vp(3, col) + sign * vp(axis, col);
        float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        if (len < 1e-12f) len = 1.0f;
        Plane& plane = planes_[axis * 2 + side];
        plane.normal = {p[0] / len, p[1] / len, p[2] / len};
        plane.offset = p[3] / len;
      }
  }
  // False only when a sphere round the model's origin that holds the mesh (of `radius` in
  // object space) lies wholly outside one plane.
  bool MayContain(const Matrix4x4& model, float radius) const {
    Vector3 centre{model(0, 3), model(1, 3), model(2, 3)};
    float scale = 0.0f;
    for (int col = 0; col < 3; ++col)
      scale = std::max(scale, Vector3{model(0, col), model(1, col), model(2, col)}.magnitude());
    float r = radius * scale;
    for (const Plane& p : planes_)
      if (Vector3::Dot(p.normal, centre) + p.offset < -r) return false;
    return true;
  }

 private:
  struct Plane {
    Vector3 normal;
    float offset;
  };
  Plane planes_[6];
};

}  // namespace

MeshPass::~MeshPass() {
  for (Mesh& m : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    glDeleteVertexArrays(1, &m.vao);
  }
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  if (program_) glDeleteProgram(program_);
}

bool MeshPass::Init(std::string& error) {
  program_ = LinkProgram(kVertex, kFragment, error);
  if (!program_) return false;
  uLight_ = glGetUniformLocation(program_, "uLight");
  uAmbient_ = glGetUniformLocation(program_, "uAmbient");
  uTextured_ = glGetUniformLocation(program_, "uTextured");
  uLit_ = glGetUniformLocation(program_, "uLit");
  uTex_ = glGetUniformLocation(program_, "uTex");
  glGenBuffers(1, &instanceVbo_);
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
    // Instance attributes: a 4x4 and a 3x3 matrix (one attribute per column), colour and
    // texture placement. Their pointers are set per batch.
    for (GLuint a = kInstanceAttribute; a < kInstanceAttribute + 9; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
    m.count = static_cast<GLsizei>(src.indices.size());
    for (const PrimitiveMesh::Vertex& v : src.vertices) m.radius = std::max(m.radius, v.position.magnitude());
  }
  glBindVertexArray(0);
  return true;
}

MeshPass::Instance MeshPass::MakeInstance(const Matrix4x4& model, const Matrix4x4& viewProjection,
                                          Color color, Vector2 offset, Vector2 scale) {
  Instance in;
  Matrix4x4 mvp = viewProjection * model;
  Matrix4x4 normal = model.inverse().transpose();
  std::copy(mvp.m.begin(), mvp.m.end(), in.mvp);
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 3; ++row) in.normal[col * 3 + row] = normal(row, col);
  in.color[0] = color.r;
  in.color[1] = color.g;
  in.color[2] = color.b;
  in.color[3] = color.a;
  in.uv[0] = offset.x;
  in.uv[1] = offset.y;
  in.uv[2] = scale.x;
  in.uv[3] = scale.y;
  return in;
}

void MeshPass::Upload() {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // Orphaned each frame, so the GL never waits for last frame's draws to finish with it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                  instances_.data());
}

void MeshPass::DrawBatch(const Batch& b, bool lit) {
  const Mesh& m = meshes_[static_cast<std::size_t>(b.type)];
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  const std::size_t base = static_cast<std::size_t>(b.first) * sizeof(Instance);
  auto at = [&](std::size_t offset) { return reinterpret_cast<void*>(base + offset); };
  for (GLuint col = 0; col < 4; ++col)
    glVertexAttribPointer(kInstanceAttribute + col, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Instance, mvp) + col * 4 * sizeof(float)));
  for (GLuint col = 0; col < 3; ++col)
    glVertexAttribPointer(kInstanceAttribute + 4 + col, 3, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Instance, normal) + col * 3 * sizeof(float)));
  glVertexAttribPointer(kInstanceAttribute + 7, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color)));
  glVertexAttribPointer(kInstanceAttribute + 8, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, uv)));
  glUniform1i(uTextured_, b.texture != 0);
  glUniform1i(uLit_, lit);
  if (b.texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, b.texture);
  }
  glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr, b.count);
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
    GLuint texture;
    Matrix4x4 model;
    float depth;
  };
  std::vector<Pending> opaque, seeThrough;
  opaque.reserve(all.size());
  const ViewVolume volume(vp);
  for (const MeshRenderer* r : all) {
    Matrix4x4 model = r->localToWorldMatrix();
    // What lies wholly outside the view would leave no pixel: the GL need not see it.
    if (!volume.MayContain(model, meshes_[static_cast<std::size_t>(r->primitive)].radius)) continue;
    GLuint tex = textures ? textures(r->texture.get()) : 0;
    if (r->color.a < 1.0f) {
      Vector3 centre = view.MultiplyPoint3x4(Vector3{model(0, 3), model(1, 3), model(2, 3)});
      seeThrough.push_back({r, tex, model, centre.z});
      continue;
    }
    opaque.push_back({r, tex, model, 0.0f});
  }
  // Opaque surfaces are grouped by mesh and texture, keeping their order within a group; the
  // depth test makes the order between groups immaterial. See-through ones keep their back to
  // front order and only neighbours that share mesh and texture go together.
  std::stable_sort(opaque.begin(), opaque.end(), [](const Pending& a, const Pending& b) {
    return a.r->primitive != b.r->primitive ? a.r->primitive < b.r->primitive : a.texture < b.texture;
  });
  std::stable_sort(seeThrough.begin(), seeThrough.end(),
                   [](const Pending& a, const Pending& b) { return a.depth > b.depth; });
  instances_.clear();
  std::vector<Batch> batches;
  auto add = [&](const std::vector<Pending>& list) {
    // Each list starts a batch of its own: see-through ones draw with other settings.
    bool fresh = true;
    for (const Pending& p : list) {
      if (fresh || batches.back().type != p.r->primitive || batches.back().texture != p.texture)
        batches.push_back({p.r->primitive, p.texture, static_cast<GLsizei>(instances_.size()), 0});
      fresh = false;
      instances_.push_back(MakeInstance(p.model, vp, p.r->color, p.r->textureOffset, p.r->textureScale));
      ++batches.back().count;
    }
  };
  add(opaque);
  const std::size_t firstSeeThrough = batches.size();
  add(seeThrough);
  Upload();
  for (std::size_t i = 0; i < batches.size(); ++i) {
    if (i == firstSeeThrough) {
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    }
    DrawBatch(batches[i], true);
  }
  glBindVertexArray(0);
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
  instances_.clear();
  for (const Billboard& b : billboards) {
    // The quad faces -Z, so turned like the camera it faces the camera.
    Matrix4x4 model = Matrix4x4::TRS(b.position, cameraRotation, Vector3{b.size, b.size, b.size});
    instances_.push_back(MakeInstance(model, vp, b.color, {}, {1, 1}));
  }
  Upload();
  DrawBatch({PrimitiveType::Quad, 0, 0, static_cast<GLsizei>(instances_.size())}, false);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine::sdl
