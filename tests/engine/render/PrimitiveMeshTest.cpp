#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

using engine::PrimitiveMesh;
using engine::PrimitiveType;
using engine::Vector3;

struct Expected {
  PrimitiveType type;
  Vector3 min, max;
};

// Every primitive has the size scene data assumes at every level of detail, and every triangle
// faces outwards (its first two edges' cross product agrees with its vertex normals), so none
// is culled when seen from outside.
TEST(PrimitiveMeshTest, SizesAndOutwardWinding) {
  const Expected cases[] = {
      {PrimitiveType::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {PrimitiveType::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
      {PrimitiveType::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
      {PrimitiveType::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
      {PrimitiveType::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
  };
  for (int detail = 0; detail < PrimitiveMesh::kDetailLevels; ++detail)
    for (const Expected& c : cases) {
      SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " detail " << detail);
      const PrimitiveMesh& m = PrimitiveMesh::Get(c.type, detail);
      ASSERT_FALSE(m.indices.empty());
      ASSERT_EQ(m.indices.size() % 3, 0u);
      Vector3 mn{FLT_MAX, FLT_MAX, FLT_MAX}, mx{-FLT_MAX, -FLT_MAX, -FLT_MAX};
      for (const auto& v : m.vertices) {
        mn = {std::min(mn.x, v.position.x), std::min(mn.y, v.position.y), std::min(mn.z, v.position.z)};
        mx = {std::max(mx.x, v.position.x), std::max(mx.y, v.position.y), std::max(mx.z, v.position.z)};
        EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-4f);
      }
      // Coarser round shapes fall inside their true size by no more than their outline's gap.
      const bool round = c.type == PrimitiveType::Sphere || c.type == PrimitiveType::Cylinder ||
                         c.type == PrimitiveType::Capsule;
      const float gap = round ? 0.5f * PrimitiveMesh::OutlineGap(detail) : 0.0f;
      for (float d :
           {c.min.x - mn.x, c.min.y - mn.y, c.min.z - mn.z, mx.x - c.max.x, mx.y - c.max.y, mx.z - c.max.z}) {
        EXPECT_LE(d, 1e-4f);
        EXPECT_GE(d, -gap - 1e-4f);
      }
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
  // Coarser levels of the round shapes have fewer triangles.
  for (PrimitiveType t : {PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule})
    for (int detail = 1; detail < PrimitiveMesh::kDetailLevels; ++detail)
      EXPECT_LT(PrimitiveMesh::Get(t, detail).indices.size(),
                PrimitiveMesh::Get(t, detail - 1).indices.size());
  // The quad faces a camera that looks down +Z; the plane faces up.
  EXPECT_EQ(PrimitiveMesh::Get(PrimitiveType::Quad).vertices[0].normal, Vector3::back());
  EXPECT_EQ(PrimitiveMesh::Get(PrimitiveType::Plane).vertices[0].normal, Vector3::up());
}

// A round shape gets the coarsest level whose surface stays within the allowed error of the
// true one, in pixels on screen: the next coarser level would not. The stated gap is the
// deepest any point of the mesh's triangles lies inside the true sphere.
TEST(PrimitiveMeshTest, DetailKeepsTheOutlineWithinAPixel) {
  auto deepest = [](int detail) {
    const PrimitiveMesh& m = PrimitiveMesh::Get(PrimitiveType::Sphere, detail);
    float gap = 0.0f;
    constexpr int kSteps = 12;
    for (std::size_t i = 0; i < m.indices.size(); i += 3)
      for (int a = 0; a <= kSteps; ++a)
        for (int b = 0; a + b <= kSteps; ++b) {
          const float u = static_cast<float>(a) / kSteps, v = static_cast<float>(b) / kSteps;
          Vector3 p = m.vertices[m.indices[i]].position * (1.0f - u - v) +
                      m.vertices[m.indices[i + 1]].position * u + m.vertices[m.indices[i + 2]].position * v;
          gap = std::max(gap, 1.0f - p.magnitude() / 0.5f);
        }
    return gap;
  };
  for (int d = 0; d < PrimitiveMesh::kDetailLevels; ++d) {
    const float gap = deepest(d);
    EXPECT_LE(gap, PrimitiveMesh::OutlineGap(d) + 1e-4f) << d;
    EXPECT_GE(gap, PrimitiveMesh::OutlineGap(d) * 0.9f) << d;
  }
  auto error = [](float radius, int detail) { return radius * PrimitiveMesh::OutlineGap(detail); };
  const float coarsest = PrimitiveMesh::kDetailLevels - 1;
  for (float radius : {0.5f, 2.0f, 3.0f, 3.2f, 5.0f, 8.0f, 14.0f, 20.0f, 40.0f, 120.0f, 1000.0f}) {
    SCOPED_TRACE(radius);
    const int d = PrimitiveMesh::DetailFor(radius);
    ASSERT_GE(d, 0);
    ASSERT_LT(d, PrimitiveMesh::kDetailLevels);
    if (d > 0) {
      EXPECT_LE(error(radius, d), PrimitiveMesh::kOutlineError);
    }
    if (d < coarsest) {
      EXPECT_GT(error(radius, d + 1), PrimitiveMesh::kOutlineError);
    }
  }
  EXPECT_EQ(PrimitiveMesh::DetailFor(1.0f), coarsest);
  EXPECT_EQ(PrimitiveMesh::DetailFor(1000.0f), 0);
  // Never coarser for a larger shape.
  for (float r = 0.25f; r < 200.0f; r *= 1.1f)
    EXPECT_LE(PrimitiveMesh::DetailFor(r * 1.1f), PrimitiveMesh::DetailFor(r));
}

// Capsules and cylinders share the sphere's levels: no point of their round surfaces lies
// deeper inside the true shape than the sphere's stated gap, measured from the axis on the
// straight part and from each cap's centre on the caps.
TEST(PrimitiveMeshTest, CapsulesAndCylindersStayWithinTheSpheresGap) {
  for (PrimitiveType type : {PrimitiveType::Capsule, PrimitiveType::Cylinder})
    for (int d = 0; d < PrimitiveMesh::kDetailLevels; ++d) {
      SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << " detail " << d);
      const PrimitiveMesh& m = PrimitiveMesh::Get(type, d);
      float gap = 0.0f;
      constexpr int kSteps = 12;
      for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const Vector3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                      c = m.vertices[m.indices[i + 2]].position;
        // A cylinder's flat ends lie on its true surface.
        if (std::abs(Vector3::Cross(b - a, c - a).normalized().y) > 0.999f) continue;
        for (int s = 0; s <= kSteps; ++s)
          for (int t = 0; s + t <= kSteps; ++t) {
            const float u = static_cast<float>(s) / kSteps, v = static_cast<float>(t) / kSteps;
            const Vector3 p = a * (1.0f - u - v) + b * u + c * v;
            const float capY = std::clamp(p.y, -0.5f, 0.5f);
            const float fromCore = type == PrimitiveType::Capsule ? (p - Vector3{0, capY, 0}).magnitude()
                                                                  : Vector3{p.x, 0, p.z}.magnitude();
            gap = std::max(gap, 1.0f - fromCore / 0.5f);
          }
      }
      EXPECT_LE(gap, PrimitiveMesh::OutlineGap(d) + 1e-4f);
    }
}

// Untextured shapes share the corners that only texture coordinates told apart: every
// triangle keeps its corners' positions and normals, and no two corners left are the same.
TEST(PrimitiveMeshTest, UntexturedShapesShareCornersButKeepEveryTriangle) {
  for (int t = 0; t < PrimitiveMesh::kTypes; ++t)
    for (int d = 0; d < PrimitiveMesh::kDetailLevels; ++d) {
      SCOPED_TRACE(testing::Message() << "type " << t << " detail " << d);
      const PrimitiveMesh& textured = PrimitiveMesh::Get(static_cast<PrimitiveType>(t), d);
      const PrimitiveMesh& plain = PrimitiveMesh::Get(static_cast<PrimitiveType>(t), d, false);
      ASSERT_EQ(plain.indices.size(), textured.indices.size());
      EXPECT_LE(plain.vertices.size(), textured.vertices.size());
      for (std::size_t i = 0; i < plain.indices.size(); ++i) {
        const auto &a = plain.vertices[plain.indices[i]], &b = textured.vertices[textured.indices[i]];
        EXPECT_LT((a.position - b.position).magnitude(), 1e-5f);
        EXPECT_LT((a.normal - b.normal).magnitude(), 1e-4f);
      }
      for (std::size_t i = 0; i < plain.vertices.size(); ++i)
        for (std::size_t j = i + 1; j < plain.vertices.size(); ++j)
          EXPECT_FALSE((plain.vertices[i].position - plain.vertices[j].position).magnitude() < 1e-6f &&
                       (plain.vertices[i].normal - plain.vertices[j].normal).magnitude() < 1e-5f)
              << i << " and " << j;
    }
  // Round shapes lose the copies along their seam and round their poles.
  EXPECT_LT(PrimitiveMesh::Get(PrimitiveType::Sphere, 0, false).vertices.size(),
            PrimitiveMesh::Get(PrimitiveType::Sphere, 0).vertices.size());
}

}  // namespace
