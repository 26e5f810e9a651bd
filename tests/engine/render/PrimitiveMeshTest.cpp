#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

using engine::PrimitiveMesh;
using engine::PrimitiveType;
using engine::Vector3;

struct Expected {
  PrimitiveType type;
  Vector3 min, max;
};

// Every primitive has the size scene data assumes, and every triangle faces outwards (its
// first two edges' cross product agrees with its vertex normals), so none is culled when seen
// from outside.
TEST(PrimitiveMeshTest, SizesAndOutwardWinding) {
  const Expected cases[] = {
      {PrimitiveType::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {PrimitiveType::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
      {PrimitiveType::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
      {PrimitiveType::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
      {PrimitiveType::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const PrimitiveMesh& m = PrimitiveMesh::Get(c.type);
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    Vector3 mn{FLT_MAX, FLT_MAX, FLT_MAX}, mx{-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (const auto& v : m.vertices) {
      mn = {std::min(mn.x, v.position.x), std::min(mn.y, v.position.y), std::min(mn.z, v.position.z)};
      mx = {std::max(mx.x, v.position.x), std::max(mx.y, v.position.y), std::max(mx.z, v.position.z)};
      EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-4f);
    }
    for (float d :
         {mn.x - c.min.x, mn.y - c.min.y, mn.z - c.min.z, mx.x - c.max.x, mx.y - c.max.y, mx.z - c.max.z})
      EXPECT_NEAR(d, 0.0f, 1e-4f);
    int inward = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
      const auto &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                 &cc = m.vertices[m.indices[i + 2]];
      Vector3 face = Vector3::Cross(b.position - a.position, cc.position - a.position);
      if (Vector3::Dot(face, a.normal + b.normal + cc.normal) <= 0.0f) ++inward;
      // Normals point away from the centre on the closed shapes.
      if (c.type != PrimitiveType::Plane && c.type != PrimitiveType::Quad) {
        EXPECT_GT(Vector3::Dot(face, a.position + b.position + cc.position), 0.0f);
      }
    }
    EXPECT_EQ(inward, 0);
  }
  // The quad faces a camera that looks down +Z; the plane faces up.
  EXPECT_EQ(PrimitiveMesh::Get(PrimitiveType::Quad).vertices[0].normal, Vector3::back());
  EXPECT_EQ(PrimitiveMesh::Get(PrimitiveType::Plane).vertices[0].normal, Vector3::up());
}

}  // namespace
