#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/sdl/Gl.h"

namespace engine {
class Asset;
class Transform;
}  // namespace engine

namespace engine::sdl {

// The 3D part of a frame: every mesh renderer's primitive lit by one directional light, and
// camera-facing quads for particles. Opaque surfaces draw first, see-through ones after them
// from back to front. Primitives are placed in the world here and drawn together, one call per
// texture: a software GL pays for every separate draw or instance far more than for vertices.
class MeshPass {
 public:
  // Direction the light travels in world space, and how much of a surface's colour shows
  // where the light doesn't reach it.
  Vector3 lightDirection = Vector3{0.35f, -0.85f, 0.4f}.normalized();
  float ambient = 0.45f;

  MeshPass() = default;
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  bool Init(std::string& error);

  // The GL texture of an asset a renderer names; 0 draws plain colour. Round shapes are drawn
  // as finely as their size on a viewport `viewportHeight` pixels tall needs.
  using TextureLookup = std::function<GLuint(const Asset*)>;
  void DrawRenderers(const Matrix4x4& view, const Matrix4x4& projection, int viewportHeight,
                     const TextureLookup& textures);

  // One unlit quad of `size` facing the camera whose rotation is `cameraRotation`.
  struct Billboard {
    Vector3 position;
    float size;
    Color color;
  };
  void DrawBillboards(const Matrix4x4& view, const Matrix4x4& projection, Quaternion cameraRotation,
                      const std::vector<Billboard>& billboards);

  int drawCalls() const { return drawCalls_; }
  // Triangles handed to the GL since the last DrawRenderers began.
  long triangles() const { return triangles_; }

 private:
  // A vertex placed in the world.
  struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
  };
  // How a primitive is lit: flat faces have one normal each, so their light is worked out
  // once per vertex here and the GL only fills in colour; round ones are lit per pixel.
  enum class Light { None, PerFace, PerPixel };
  // A run of indices drawn with one call.
  struct Batch {
    GLuint texture;
    bool perPixel;
    GLsizei first;
    GLsizei count;
    GLuint firstVertex, endVertex;  // the vertices its indices reach: told to the GL, it need not look
  };
  // One primitive's place and look, gathered before the frame's geometry is built.
  struct Placed {
    const PrimitiveMesh* mesh;
    GLuint texture;
    Matrix4x4 model;
    Color color;
    Vector2 uvOffset, uvScale;
    Light light;
    float depth;  // of its centre from the camera, to order see-through ones
    // Wholly within the view's sides and in front of the eye: no triangle lies beyond an edge,
    // and each faces the eye when the eye stands on its outer side.
    bool withinSides;
  };
  // Appends the primitives' vertices and indices, one batch per run of equal texture, leaving
  // out triangles that face away from the camera when back faces are culled.
  void Build(const std::vector<Placed>& list);
  void Draw(const Matrix4x4& viewProjection, std::size_t firstSeeThrough);

  // The world matrix of a transform, remembered for the rest of the frame.
  const Matrix4x4& WorldMatrix(const Transform* t);

  // One shader program per combination of these.
  static constexpr std::size_t kTextured = 1, kLit = 2;
  struct Program {
    GLuint id = 0;
    GLint uViewProjection = -1, uLight = -1, uAmbient = -1, uTex = -1;
  };
  std::array<Program, 4> programs_{};
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::size_t vboBytes_ = 0, iboBytes_ = 0;
  float radius_[PrimitiveMesh::kTypes] = {};  // of the sphere round the origin that holds each mesh
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
  std::vector<Placed> opaque_, seeThrough_, sorted_;
  std::vector<std::pair<std::uint64_t, std::uint32_t>> order_;  // of the opaque ones: key, place
  Matrix4x4 viewProjection_;
  Vector3 eye_;  // in the world, when the view is in perspective
  bool cullBackFaces_ = true;
  // A mesh's vertex in clip space, with a bit for each edge of the view it lies beyond.
  struct ClipVertex {
    float x, y, w;
    unsigned outside;
    Vector3 Xyw() const { return {x, y, w}; }
  };
  std::vector<ClipVertex> clip_;
  static constexpr std::uint32_t kNotPlaced = ~0u;
  std::vector<std::uint32_t> remap_;
  // Parents' world matrices for this frame, found through slots stamped with the frame.
  struct Slot {
    const Transform* transform = nullptr;
    std::uint32_t frame = 0, index = 0;
  };
  std::size_t SlotOf(const Transform* t) const;
  std::vector<Slot> slots_;
  std::vector<Matrix4x4> worldMatrices_;
  std::uint32_t frame_ = 0;
  std::vector<const Transform*> transforms_;  // of the renderers, this frame
  int drawCalls_ = 0;
  long triangles_ = 0;
};

}  // namespace engine::sdl
