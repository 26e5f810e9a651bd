#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdl/Gl.h"

namespace engine {
class Asset;
}

namespace engine::sdl {

// The 3D part of a frame: every mesh renderer's primitive lit by one directional light, and
// camera-facing quads for particles, one instanced draw per mesh and texture. Opaque surfaces draw first,
// see-through ones after them from back to front.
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

  // The GL texture of an asset a renderer names; 0 draws plain colour.
  using TextureLookup = std::function<GLuint(const Asset*)>;
  void DrawRenderers(const Matrix4x4& view, const Matrix4x4& projection, const TextureLookup& textures);

  // One unlit quad of `size` facing the camera whose rotation is `cameraRotation`.
  struct Billboard {
    Vector3 position;
    float size;
    Color color;
  };
  void DrawBillboards(const Matrix4x4& view, const Matrix4x4& projection, Quaternion cameraRotation,
                      const std::vector<Billboard>& billboards);

  int drawCalls() const { return drawCalls_; }

 private:
  struct Mesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    float radius = 0.0f;  // of the sphere round the origin that holds every vertex
  };
  // What one primitive's instance carries: column-major matrices as the GL takes them.
  struct Instance {
    float mvp[16];
    float normal[9];
    float color[4];
    float uv[4];  // offset, then scale
  };
  // A run of instances in instances_ drawn with one call.
  struct Batch {
    PrimitiveType type;
    GLuint texture;
    GLsizei first;
    GLsizei count;
  };
  static Instance MakeInstance(const Matrix4x4& model, const Matrix4x4& viewProjection, Color color,
                               Vector2 offset, Vector2 scale);
  void Upload();
  void DrawBatch(const Batch& b, bool lit);

  GLuint program_ = 0;
  GLint uLight_ = -1, uAmbient_ = -1, uTextured_ = -1, uTex_ = -1, uLit_ = -1;
  std::array<Mesh, 6> meshes_{};
  GLuint instanceVbo_ = 0;
  std::vector<Instance> instances_;
  int drawCalls_ = 0;
};

}  // namespace engine::sdl
