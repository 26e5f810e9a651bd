#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// Triangle geometry of the primitives in object space. Triangles are wound clockwise seen
// from outside (the cross product of their first two edges points out), which is what a
// left-handed frame with front faces culled counter-clockwise expects.
struct PrimitiveMesh {
  struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
  };
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  // Built once per type and shared.
  static const PrimitiveMesh& Get(PrimitiveType type);
  static PrimitiveMesh Build(PrimitiveType type);
};

}  // namespace engine
