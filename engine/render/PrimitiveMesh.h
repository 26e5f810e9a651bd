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
  // Per triangle, the plane it lies in: an outward normal (of any length) and the normal's dot
  // product with the triangle's corners. Whoever sees it from outside stands where the dot
  // product is larger.
  struct Face {
    Vector3 normal;
    float offset;
  };
  std::vector<Face> faces;

  static constexpr int kTypes = 6;
  // Round shapes come in levels of detail, 0 the finest; a shape a few pixels wide on screen
  // looks the same with far fewer triangles. Boxes, planes and quads are the same at every level.
  static constexpr int kDetailLevels = 7;
  static constexpr int kSegments[kDetailLevels] = {24, 16, 12, 10, 8, 6, 4};
  // How far, in pixels, a coarser outline may fall inside the true round one at its worst
  // point, where the gaps along a ring and between rows add up; along a ring it is half that.
  static constexpr float kOutlineError = 1.0f;

  // Spheres, cylinders and capsules: the shapes with levels of detail, lit per pixel.
  static constexpr bool IsRound(PrimitiveType type) {
    return type == PrimitiveType::Sphere || type == PrimitiveType::Cylinder || type == PrimitiveType::Capsule;
  }
  // Built once per type and level and shared. Untextured, corners that differ only in texture
  // coordinates are one: fewer vertices for the same triangles.
  static const PrimitiveMesh& Get(PrimitiveType type, int detail = 0, bool textured = true);
  static PrimitiveMesh WithoutTextureSeams(const PrimitiveMesh& mesh);
  static PrimitiveMesh Build(PrimitiveType type, int detail = 0);
  // Segments around a round shape at a level.
  static int Segments(int detail);
  // How far a level's surface falls inside the true round one at its worst point, as a
  // fraction of the radius.
  static float OutlineGap(int detail);
  // The coarsest level whose outline stays within kOutlineError of a round shape drawn
  // `pixelRadius` pixels in radius.
  static int DetailFor(float pixelRadius);
};

}  // namespace engine
