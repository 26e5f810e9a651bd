#include "engine/sdl/MeshPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Asset.h"
#include "engine/core/ComponentWorld.h"
#include "engine/core/GameObject.h"

namespace engine::sdl {

namespace {
// Vertices arrive in the world with their normals and texture coordinates in place.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vNormal = aNormal;
  vUv = aUv;
  vColor = aColor;
}
)";

// Compiled once per combination of TEXTURED and LIT (set before the source): a branch on a
// uniform would still cost every pixel both paths in a software GL.
const char* kFragment = R"(
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
uniform vec3 uLight;
uniform float uAmbient;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
#if TEXTURED
  // Image rows run from the top, mesh texture coordinates from the bottom.
  c *= texture(uTex, vec2(vUv.x, 1.0 - vUv.y));
#endif
#if LIT
  float diffuse = max(dot(normalize(vNormal), -uLight), 0.0);
  c.rgb *= uAmbient + (1.0 - uAmbient) * diffuse;
#endif
  fragColor = c;
}
)";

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
  // False only when a sphere round `centre` of `radius` lies wholly outside one plane.
  bool MayContain(Vector3 centre, float radius) const {
    for (const Plane& p : planes_)
      if (Vector3::Dot(p.normal, centre) + p.offset < -radius) return false;
    return true;
  }
  // True when the sphere lies wholly within the view's sides and beyond its near plane.
  bool HoldsWithinSides(Vector3 centre, float radius) const {
    for (int i = 0; i < 5; ++i)
      if (Vector3::Dot(planes_[i].normal, centre) + planes_[i].offset < radius) return false;
    return true;
  }

 private:
  struct Plane {
    Vector3 normal;
    float offset;
  };
  Plane planes_[6];
};

Matrix4x4 LocalMatrix(const Transform* t) {
  return Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
}

// The largest factor by which a model matrix stretches any direction's length, near enough:
// the longest of its axes.
float LargestScale(const Matrix4x4& model) {
  float scale = 0.0f;
  for (int col = 0; col < 3; ++col)
    scale = std::max(scale, Vector3{model(0, col), model(1, col), model(2, col)}.magnitude());
  return scale;
}

// The level of detail a primitive needs where it stands: round shapes by the radius they
// show on screen; the flat ones have one level.
int Detail(PrimitiveType type, const Matrix4x4& model, float scale, const Matrix4x4& vp,
           float pixelsPerClipUnit) {
  if (!PrimitiveMesh::IsRound(type)) return 0;
  // Clip w of the centre; the round part of every such shape is half a unit across the model.
  float w = vp(3, 0) * model(0, 3) + vp(3, 1) * model(1, 3) + vp(3, 2) * model(2, 3) + vp(3, 3);
  float radius = 0.5f * scale;
  // Close to or behind the eye its size on screen is unbounded: finest.
  if (w <= radius) return 0;
  return PrimitiveMesh::DetailFor(radius / w * pixelsPerClipUnit);
}

// Grows a buffer object to hold `bytes` (with room to spare) and writes them in. Writing into
// the storage it has, rather than asking for new storage every frame, spares the GL an
// allocation per frame.
void Fill(GLenum target, GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
  glBindBuffer(target, buffer);
  if (bytes > capacity) {
    capacity = std::max(bytes + bytes / 2, capacity * 2);
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

MeshPass::~MeshPass() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  for (const Program& p : programs_)
    if (p.id) glDeleteProgram(p.id);
}

bool MeshPass::Init(std::string& error) {
  for (std::size_t i = 0; i < programs_.size(); ++i) {
    const std::string fragment = std::string("#version 330 core\n#define TEXTURED ") +
                                 ((i & kTextured) ? "1" : "0") + "\n#define LIT " + ((i & kLit) ? "1" : "0") +
                                 "\n" + kFragment;
    Program& p = programs_[i];
    p.id = LinkProgram(kVertex, fragment.c_str(), error);
    if (!p.id) return false;
    p.uViewProjection = glGetUniformLocation(p.id, "uViewProjection");
    p.uLight = glGetUniformLocation(p.id, "uLight");
    p.uAmbient = glGetUniformLocation(p.id, "uAmbient");
    p.uTex = glGetUniformLocation(p.id, "uTex");
  }
  MakeVertexArray(vao_, vbo_, ibo_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  FloatAttribute(0, 3, stride, offsetof(Vertex, position));
  FloatAttribute(1, 3, stride, offsetof(Vertex, normal));
  FloatAttribute(2, 2, stride, offsetof(Vertex, uv));
  FloatAttribute(3, 4, stride, offsetof(Vertex, color));
  glBindVertexArray(0);
  for (int t = 0; t < PrimitiveMesh::kTypes; ++t)
    for (const PrimitiveMesh::Vertex& v : PrimitiveMesh::Get(static_cast<PrimitiveType>(t)).vertices)
      radius_[t] = std::max(radius_[t], v.position.magnitude());
  return true;
}

std::size_t MeshPass::SlotOf(const Transform* t) const {
  // Open addressing with linear probing; a slot stamped in an earlier frame is free.
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = (reinterpret_cast<std::uintptr_t>(t) >> 4) * 0x9E3779B97F4A7C15ull >> 20 & mask;
  while (slots_[i].frame == frame_ && slots_[i].transform != t) i = (i + 1) & mask;
  return i;
}

const Matrix4x4& MeshPass::WorldMatrix(const Transform* t) {
  std::size_t i = SlotOf(t);
  if (slots_[i].frame == frame_) return worldMatrices_[slots_[i].index];
  const Matrix4x4 local = LocalMatrix(t);
  const Matrix4x4 m = t->parent() ? WorldMatrix(t->parent()) * local : local;
  // Kept at most half full, so that probes stay short; the parent's entry may have filled it.
  if (2 * (worldMatrices_.size() + 1) > slots_.size()) {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& s : old)
      if (s.frame == frame_) slots_[SlotOf(s.transform)] = s;
  }
  i = SlotOf(t);
  slots_[i] = {t, frame_, static_cast<std::uint32_t>(worldMatrices_.size())};
  worldMatrices_.push_back(m);
  return worldMatrices_.back();
}

void MeshPass::Build(const std::vector<Placed>& list) {
  // Each list starts a batch of its own: see-through ones draw with other settings.
  bool fresh = true;
  for (const Placed& p : list) {
    const bool perPixel = p.light == Light::PerPixel;
    if (fresh || batches_.back().texture != p.texture || batches_.back().perPixel != perPixel)
      batches_.push_back({p.texture, perPixel, static_cast<GLsizei>(indices_.size()), 0,
                          static_cast<GLuint>(vertices_.size()), 0});
    fresh = false;
    const Matrix4x4& m = p.model;
    // Normals go through the inverse transpose of the model's 3x3 part: its cofactors, with the
    // sign of its determinant so that mirrored models keep their normals outward. The length
    // is made one per pixel.
    float nm[3][3];
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        const int r1 = (row + 1) % 3, r2 = (row + 2) % 3, c1 = (col + 1) % 3, c2 = (col + 2) % 3;
        nm[row][col] = m(r1, c1) * m(r2, c2) - m(r1, c2) * m(r2, c1);
      }
    const float det = m(0, 0) * nm[0][0] + m(0, 1) * nm[0][1] + m(0, 2) * nm[0][2];
    if (det < 0.0f)
      for (auto& row : nm)
        for (float& v : row) v = -v;
    const PrimitiveMesh& mesh = *p.mesh;
    // Only vertices of triangles the GL would draw go to it: index in this frame's vertices
    // of each of the mesh's, once placed.
    remap_.assign(mesh.vertices.size(), kNotPlaced);
    auto placeNew = [&](std::uint32_t i) {
      std::uint32_t& at = remap_[i];
      const PrimitiveMesh::Vertex& v = mesh.vertices[i];
      const Vector3 a = v.position, n = v.normal;
      Vertex out;
      for (int row = 0; row < 3; ++row) {
        out.position[row] = m(row, 0) * a.x + m(row, 1) * a.y + m(row, 2) * a.z + m(row, 3);
        out.normal[row] = nm[row][0] * n.x + nm[row][1] * n.y + nm[row][2] * n.z;
      }
      out.uv[0] = v.uv.x * p.uvScale.x + p.uvOffset.x;
      out.uv[1] = v.uv.y * p.uvScale.y + p.uvOffset.y;
      float light = 1.0f;
      if (p.light == Light::PerFace) {
        // As the per-pixel shader would have it.
        const Vector3 normal = Vector3{out.normal[0], out.normal[1], out.normal[2]}.normalized();
        light = ambient + (1.0f - ambient) * std::max(Vector3::Dot(normal, -lightDirection), 0.0f);
      }
      out.color[0] = p.color.r * light;
      out.color[1] = p.color.g * light;
      out.color[2] = p.color.b * light;
      out.color[3] = p.color.a;
      at = static_cast<std::uint32_t>(vertices_.size());
      vertices_.push_back(out);
      return at;
    };
    // Most corners are shared with a triangle already taken: placed once, looked up after.
    auto place = [&](std::uint32_t i) {
      const std::uint32_t at = remap_[i];
      return at != kNotPlaced ? at : placeNew(i);
    };
    const std::size_t before = indices_.size();
    if (cullBackFaces_ && p.withinSides) {
      // Which side of each triangle the eye stands on, in the mesh's own space: the eye taken
      // there through the inverse of the model's 3x3 part (its cofactors over its determinant;
      // nm holds them with the determinant's sign, so the eye comes out scaled by |det|).
      const Vector3 e{eye_.x - m(0, 3), eye_.y - m(1, 3), eye_.z - m(2, 3)};
      const Vector3 eye{nm[0][0] * e.x + nm[1][0] * e.y + nm[2][0] * e.z,
                        nm[0][1] * e.x + nm[1][1] * e.y + nm[2][1] * e.z,
                        nm[0][2] * e.x + nm[1][2] * e.y + nm[2][2] * e.z};
      const float scale = std::abs(det);
      // A mirrored model shows the GL the other winding: the faces it sees from inside.
      const bool mirrored = det < 0.0f;
      for (std::size_t t = 0, f = 0; t + 2 < mesh.indices.size(); t += 3, ++f) {
        const PrimitiveMesh::Face& face = mesh.faces[f];
        const float side = Vector3::Dot(face.normal, eye) - face.offset * scale;
        if (mirrored ? side >= 0.0f : side <= 0.0f) continue;
        indices_.insert(indices_.end(),
                        {place(mesh.indices[t]), place(mesh.indices[t + 1]), place(mesh.indices[t + 2])});
      }
    } else if (cullBackFaces_) {
      // Where each vertex lands in clip space (x, y and w) and which edges of the view it lies
      // beyond: a triangle seen from behind, or wholly beyond one edge, would be dropped by
      // the GL only after it had paid for the triangle's setup.
      const Matrix4x4 mvp = viewProjection_ * m;
      clip_.resize(mesh.vertices.size());
      for (std::size_t k = 0; k < clip_.size(); ++k) {
        const Vector3 a = mesh.vertices[k].position;
        auto row = [&](int r) { return mvp(r, 0) * a.x + mvp(r, 1) * a.y + mvp(r, 2) * a.z + mvp(r, 3); };
        const float x = row(0), y = row(1), w = row(3);
        clip_[k] = {x, y, w, (x < -w ? 1u : 0u) | (x > w ? 2u : 0u) | (y < -w ? 4u : 0u) | (y > w ? 8u : 0u)};
      }
      for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
        const ClipVertex &a = clip_[i0], &b = clip_[i1], &c = clip_[i2];
        // Across the eye's plane the GL clips first; only triangles wholly in front are judged.
        // There the determinant of (x, y, w) has the sign of the triangle's area on screen, and
        // front faces run clockwise: a negative area. Edge-on ones cover nothing.
        if (a.w > 0.0f && b.w > 0.0f && c.w > 0.0f &&
            Vector3::Dot(a.Xyw(), Vector3::Cross(b.Xyw(), c.Xyw())) >= 0.0f)
          continue;
        if (a.outside & b.outside & c.outside) continue;
        indices_.insert(indices_.end(), {place(i0), place(i1), place(i2)});
      }
    } else {
      for (std::uint32_t i : mesh.indices) indices_.push_back(place(i));
    }
    batches_.back().count += static_cast<GLsizei>(indices_.size() - before);
    batches_.back().endVertex = static_cast<GLuint>(vertices_.size());
  }
}

void MeshPass::Draw(const Matrix4x4& viewProjection, std::size_t firstSeeThrough) {
  Fill(GL_ARRAY_BUFFER, vbo_, vboBytes_, vertices_.data(), vertices_.size() * sizeof(Vertex));
  glBindVertexArray(vao_);
  Fill(GL_ELEMENT_ARRAY_BUFFER, ibo_, iboBytes_, indices_.data(), indices_.size() * sizeof(std::uint32_t));
  const Program* current = nullptr;
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    const Batch& b = batches_[i];
    if (i == firstSeeThrough) {
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    }
    const Program& p = programs_[(b.texture ? kTextured : 0) | (b.perPixel ? kLit : 0)];
    if (&p != current) {
      current = &p;
      glUseProgram(p.id);
      glUniformMatrix4fv(p.uViewProjection, 1, GL_FALSE, viewProjection.m.data());
      glUniform3f(p.uLight, lightDirection.x, lightDirection.y, lightDirection.z);
      glUniform1f(p.uAmbient, ambient);
      glUniform1i(p.uTex, 0);
    }
    if (b.texture) {
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, b.texture);
    }
    if (b.count == 0) continue;
    glDrawRangeElements(GL_TRIANGLES, b.firstVertex, b.endVertex - 1, b.count, GL_UNSIGNED_INT,
                        reinterpret_cast<void*>(static_cast<std::size_t>(b.first) * sizeof(std::uint32_t)));
    ++drawCalls_;
    triangles_ += b.count / 3;
  }
  glBindVertexArray(0);
}

void MeshPass::DrawRenderers(const Matrix4x4& view, const Matrix4x4& projection, int viewportHeight,
                             const TextureLookup& textures) {
  drawCalls_ = 0;
  triangles_ = 0;
  const auto& all = ComponentWorld<MeshRenderer>::Live();
  if (all.empty()) return;
  Matrix4x4 vp = projection * view;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Meshes are wound clockwise seen from outside; in a left-handed view the screen keeps that.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);

  // A round shape's radius in pixels is its radius in the world over its distance in clip
  // space, scaled as the projection scales and the viewport stretches clip space.
  const float pixelsPerClipUnit = std::abs(projection(1, 1)) * 0.5f * static_cast<float>(viewportHeight);
  opaque_.clear();
  seeThrough_.clear();
  // Renderers of one object share their parents' matrices: each is worked out once a frame.
  worldMatrices_.clear();
  if (slots_.empty()) slots_.resize(1024);
  if (++frame_ == 0) {  // stamps came round: none may pass for this frame's
    std::fill(slots_.begin(), slots_.end(), Slot{});
    frame_ = 1;
  }
  // Renderers, their objects and transforms lie all over memory, and each is needed only to
  // find the next: fetched one after another, the waits add up to most of this loop. Their
  // transforms are looked up first, in a loop short enough for the processor to wait for
  // several at once, and each transform, its renderer and its parent are asked for a few
  // renderers ahead of their use.
  transforms_.resize(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    const GameObject* go = all[i]->gameObject();
    transforms_[i] = go ? go->transform() : nullptr;
  }
  const ViewVolume volume(vp);
  // In perspective every ray leaves one eye; in a parallel view they don't.
  const bool perspective = projection(3, 3) == 0.0f;
  eye_ = view.inverse().MultiplyPoint3x4(Vector3{});
  constexpr std::size_t kAhead = 6;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i + kAhead < all.size() && transforms_[i + kAhead]) {
      const char* ahead = reinterpret_cast<const char*>(transforms_[i + kAhead]);
      for (std::size_t at = 0; at < sizeof(Transform); at += 64) __builtin_prefetch(ahead + at);
      const char* renderer = reinterpret_cast<const char*>(all[i + kAhead]);
      for (std::size_t at = 0; at < sizeof(MeshRenderer); at += 64) __builtin_prefetch(renderer + at);
    }
    // A transform asked for earlier has arrived by now: its parent can be asked for.
    if (i + kAhead / 2 < all.size() && transforms_[i + kAhead / 2])
      if (const Transform* parent = transforms_[i + kAhead / 2]->parent()) __builtin_prefetch(parent);
    const MeshRenderer* r = all[i];
    // A renderer's own transform is rarely another's parent: only parents are remembered.
    const Transform* t = transforms_[i];
    if (!t) continue;
    Matrix4x4 model = LocalMatrix(t);
    if (t->parent()) model = WorldMatrix(t->parent()) * model;
    const Vector3 centre{model(0, 3), model(1, 3), model(2, 3)};
    const float scale = LargestScale(model);
    // What lies wholly outside the view would leave no pixel: the GL need not see it.
    const float bound = radius_[static_cast<int>(r->primitive)] * scale;
    if (!volume.MayContain(centre, bound)) continue;
    GLuint tex = textures && r->texture ? textures(r->texture.get()) : 0;
    const PrimitiveMesh& mesh =
        PrimitiveMesh::Get(r->primitive, Detail(r->primitive, model, scale, vp, pixelsPerClipUnit), tex != 0);
    const bool flat = !PrimitiveMesh::IsRound(r->primitive);
    Placed p{&mesh,
             tex,
             model,
             r->color,
             r->textureOffset,
             r->textureScale,
             flat ? Light::PerFace : Light::PerPixel,
             0.0f,
             perspective && volume.HoldsWithinSides(centre, bound)};
    if (r->color.a < 1.0f) {
      p.depth = view.MultiplyPoint3x4(centre).z;
      seeThrough_.push_back(p);
    } else {
      opaque_.push_back(p);
    }
  }
  // Opaque surfaces are grouped by texture and lighting, keeping their order within a group;
  // the depth test makes the order between groups immaterial. The round ones (toys, people)
  // go first: the floors, shelves and walls behind them then skip the covered pixels. See-through
  // ones keep their back to front order and only neighbours drawn alike go together.
  // Sorted as small keys, each with its place in the list to keep the order within a group,
  // then moved into that order once: sorting the large entries themselves moved each many times.
  order_.clear();
  for (std::size_t i = 0; i < opaque_.size(); ++i) {
    const auto light = static_cast<std::uint64_t>(2 - static_cast<int>(opaque_[i].light));
    order_.push_back(
        {static_cast<std::uint64_t>(opaque_[i].texture) << 2 | light, static_cast<std::uint32_t>(i)});
  }
  std::sort(order_.begin(), order_.end());
  sorted_.clear();
  for (const auto& [key, i] : order_) sorted_.push_back(opaque_[i]);
  opaque_.swap(sorted_);
  std::stable_sort(seeThrough_.begin(), seeThrough_.end(),
                   [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  viewProjection_ = vp;
  cullBackFaces_ = true;
  Build(opaque_);
  const std::size_t firstSeeThrough = batches_.size();
  Build(seeThrough_);
  Draw(vp, firstSeeThrough);
  // A software GL starts filling in the scene's pixels while this thread goes on with the
  // user interface.
  glFlush();
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void MeshPass::DrawBillboards(const Matrix4x4& view, const Matrix4x4& projection, Quaternion cameraRotation,
                              const std::vector<Billboard>& billboards) {
  if (billboards.empty()) return;
  Matrix4x4 vp = projection * view;
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  opaque_.clear();
  const PrimitiveMesh& quad = PrimitiveMesh::Get(PrimitiveType::Quad);
  for (const Billboard& b : billboards) {
    // The quad faces -Z, so turned like the camera it faces the camera.
    Matrix4x4 model = Matrix4x4::TRS(b.position, cameraRotation, Vector3{b.size, b.size, b.size});
    opaque_.push_back({&quad, 0, model, b.color, {}, {1, 1}, Light::None, 0.0f, false});
  }
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  cullBackFaces_ = false;  // seen from either side
  Build(opaque_);
  Draw(vp, batches_.size());
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine::sdl
