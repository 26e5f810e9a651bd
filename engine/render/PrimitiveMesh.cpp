#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

struct Builder {
  PrimitiveMesh mesh;
  int segments;  // around the round shapes

  std::uint32_t Add(Vector3 p, Vector3 n, Vector2 uv) {
    mesh.vertices.push_back({p, n, uv});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
  }
  // Adds the triangle so that it faces `outward`, whatever order the caller listed it in.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward) {
    const auto& v = mesh.vertices;
    Vector3 n = Vector3::Cross(v[b].position - v[a].position, v[c].position - v[a].position);
    if (n.sqrMagnitude() < 1e-12f) return;  // a pole's sliver adds nothing
    if (Vector3::Dot(n, outward) < 0.0f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  }
  // A quad a b c d in order around its edge.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, Vector3 outward) {
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
  }
  void FlatQuad(Vector3 centre, Vector3 u, Vector3 w, Vector3 normal) {
    auto a = Add(centre - u - w, normal, {0, 0});
    auto b = Add(centre + u - w, normal, {1, 0});
    auto c = Add(centre + u + w, normal, {1, 1});
    auto d = Add(centre - u + w, normal, {0, 1});
    Quad(a, b, c, d, normal);
  }
  // A ring strip of a surface of revolution about Y: rows of (radius, y, normal in the
  // radial plane as (radial, y)) from bottom to top.
  void Revolve(const std::vector<std::array<float, 5>>& rows) {
    std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
    const int cols = segments + 1;
    for (const auto& row : rows) {
      for (int s = 0; s <= segments; ++s) {
        float a = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * Mathf::PI;
        float cx = std::sin(a), cz = std::cos(a);
        Vector3 p{cx * row[0], row[1], cz * row[0]};
        Vector3 n = Vector3{cx * row[2], row[3], cz * row[2]}.normalized();
        Add(p, n, {static_cast<float>(s) / static_cast<float>(segments), row[4]});
      }
    }
    for (std::size_t r = 0; r + 1 < rows.size(); ++r)
      for (int s = 0; s < segments; ++s) {
        auto i0 = first + static_cast<std::uint32_t>(r * cols + s);
        auto i1 = i0 + 1, i2 = i0 + cols + 1, i3 = i0 + cols;
        const auto& v = mesh.vertices;
        Vector3 out = v[i0].normal + v[i1].normal + v[i2].normal + v[i3].normal;
        Quad(i0, i1, i2, i3, out);
      }
  }
  void Disc(float y, float radius, Vector3 normal) {
    auto centre = Add({0, y, 0}, normal, {0.5f, 0.5f});
    std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int s = 0; s <= segments; ++s) {
      float a = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * Mathf::PI;
      Add({std::sin(a) * radius, y, std::cos(a) * radius}, normal,
          {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
    }
    for (int s = 0; s < segments; ++s)
      Triangle(centre, first + static_cast<std::uint32_t>(s), first + static_cast<std::uint32_t>(s + 1),
               normal);
  }
};

// Rows of a half sphere of `radius` centred at `cy`, from its equator to its pole (top when
// `up`) in `rings` steps, with texture v running from v0 to v1.
void HemisphereRows(std::vector<std::array<float, 5>>& rows, float radius, float cy, bool up, float v0,
                    float v1, int rings) {
  for (int r = 0; r <= rings; ++r) {
    float t = static_cast<float>(r) / static_cast<float>(rings);
    float lat = t * Mathf::PI * 0.5f;  // 0 at the equator
    float c = std::cos(lat), s = std::sin(lat) * (up ? 1.0f : -1.0f);
    rows.push_back({c * radius, cy + s * radius, c, s, v0 + (v1 - v0) * t});
  }
}

// The distance from the origin to the nearest point of a triangle.
float DistanceFromCentre(Vector3 a, Vector3 b, Vector3 c) {
  const Vector3 n = Vector3::Cross(b - a, c - a);
  const float area2 = n.sqrMagnitude();
  if (area2 > 1e-12f) {
    // Where the perpendicular from the origin meets the plane, if within all three edges.
    const Vector3 foot = n * (Vector3::Dot(a, n) / area2);
    if (Vector3::Dot(Vector3::Cross(b - a, foot - a), n) >= 0.0f &&
        Vector3::Dot(Vector3::Cross(c - b, foot - b), n) >= 0.0f &&
        Vector3::Dot(Vector3::Cross(a - c, foot - c), n) >= 0.0f)
      return foot.magnitude();
  }
  auto toEdge = [](Vector3 p, Vector3 q) {
    const Vector3 e = q - p;
    const float t =
        e.sqrMagnitude() > 0.0f ? std::clamp(-Vector3::Dot(p, e) / e.sqrMagnitude(), 0.0f, 1.0f) : 0.0f;
    return (p + e * t).magnitude();
  };
  return std::min({toEdge(a, b), toEdge(b, c), toEdge(c, a)});
}

}  // namespace

int PrimitiveMesh::Segments(int detail) {
  return kSegments[std::clamp(detail, 0, kDetailLevels - 1)];
}

float PrimitiveMesh::OutlineGap(int detail) {
  // Measured on the sphere, whose faces lie deepest: cylinders and capsules have the same
  // rings and no coarser rows. Corners sit on the true surface, so the deepest point is a
  // face's middle (where a ring's chord and the step between rows add up), or on the coarsest
  // level, whose faces run from a pole to the equator, a face's centre.
  static const auto gaps = [] {
    std::array<float, kDetailLevels> g{};
    for (int d = 0; d < kDetailLevels; ++d) {
      const PrimitiveMesh m = Build(PrimitiveType::Sphere, d);
      float nearest = 0.5f;
      for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
        nearest = std::min(nearest, DistanceFromCentre(m.vertices[m.indices[i]].position,
                                                       m.vertices[m.indices[i + 1]].position,
                                                       m.vertices[m.indices[i + 2]].position));
      g[static_cast<std::size_t>(d)] = 1.0f - nearest / 0.5f;
    }
    return g;
  }();
  return gaps[static_cast<std::size_t>(std::clamp(detail, 0, kDetailLevels - 1))];
}

int PrimitiveMesh::DetailFor(float pixelRadius) {
  static const auto largest = [] {
    std::array<float, kDetailLevels> r{};
    for (int d = 0; d < kDetailLevels; ++d) r[static_cast<std::size_t>(d)] = kOutlineError / OutlineGap(d);
    return r;
  }();
  for (int detail = kDetailLevels - 1; detail > 0; --detail)
    if (pixelRadius <= largest[static_cast<std::size_t>(detail)]) return detail;
  return 0;
}

PrimitiveMesh PrimitiveMesh::Build(PrimitiveType type, int detail) {
  Builder b;
  b.segments = Segments(detail);
  // Rings pole to pole on spheres, per half on capsules, keep the steps about as tall as wide.
  const int rings = b.segments / 2;
  switch (type) {
    case PrimitiveType::Box: {
      const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
      for (int i = 0; i < 3; ++i) {
        Vector3 n = axes[i], u = axes[(i + 1) % 3] * 0.5f, w = axes[(i + 2) % 3] * 0.5f;
        b.FlatQuad(n * 0.5f, u, w, n);
        b.FlatQuad(n * -0.5f, u, w, -n);
      }
      break;
    }
    case PrimitiveType::Sphere: {
      std::vector<std::array<float, 5>> rows;
      for (int r = 0; r <= rings; ++r) {
        float t = static_cast<float>(r) / static_cast<float>(rings);
        float lat = -Mathf::PI * 0.5f + Mathf::PI * t;
        float c = std::cos(lat), s = std::sin(lat);
        rows.push_back({c * 0.5f, s * 0.5f, c, s, t});
      }
      b.Revolve(rows);
      break;
    }
    case PrimitiveType::Cylinder:
      b.Revolve({{0.5f, -1.0f, 1.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f, 1.0f}});
      b.Disc(1.0f, 0.5f, Vector3::up());
      b.Disc(-1.0f, 0.5f, Vector3::down());
      break;
    case PrimitiveType::Capsule: {
      std::vector<std::array<float, 5>> rows, top;
      // Rows no farther apart than the sphere's, so that the sphere's gap holds for capsules.
      const int halfRings = std::max(2, (rings + 1) / 2);
      HemisphereRows(rows, 0.5f, -0.5f, false, 0.25f, 0.0f, halfRings);
      std::reverse(rows.begin(), rows.end());  // bottom pole up to the equator
      HemisphereRows(top, 0.5f, 0.5f, true, 0.75f, 1.0f, halfRings);
      rows.insert(rows.end(), top.begin(), top.end());
      b.Revolve(rows);
      break;
    }
    case PrimitiveType::Plane:
      b.FlatQuad({}, Vector3::right() * 5.0f, Vector3::forward() * 5.0f, Vector3::up());
      break;
    case PrimitiveType::Quad:
      b.FlatQuad({}, Vector3::right() * 0.5f, Vector3::up() * 0.5f, Vector3::back());
      break;
  }
  PrimitiveMesh& m = b.mesh;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vector3 a = m.vertices[m.indices[i]].position, c1 = m.vertices[m.indices[i + 1]].position,
                  c2 = m.vertices[m.indices[i + 2]].position;
    const Vector3 n = Vector3::Cross(c1 - a, c2 - a);
    m.faces.push_back({n, Vector3::Dot(n, a)});
  }
  return std::move(b.mesh);
}

PrimitiveMesh PrimitiveMesh::WithoutTextureSeams(const PrimitiveMesh& mesh) {
  // Corners that only texture coordinates told apart: the copies along a seam and round a
  // pole. Near enough is the same: they were worked out from angles a full turn apart.
  auto same = [](const Vertex& a, const Vertex& b) {
    return (a.position - b.position).sqrMagnitude() < 1e-12f && (a.normal - b.normal).sqrMagnitude() < 1e-10f;
  };
  PrimitiveMesh out;
  std::vector<std::uint32_t> to(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    std::size_t j = 0;
    while (j < out.vertices.size() && !same(out.vertices[j], mesh.vertices[i])) ++j;
    if (j == out.vertices.size()) out.vertices.push_back(mesh.vertices[i]);
    to[i] = static_cast<std::uint32_t>(j);
  }
  for (std::uint32_t i : mesh.indices) out.indices.push_back(to[i]);
  out.faces = mesh.faces;
  return out;
}

const PrimitiveMesh& PrimitiveMesh::Get(PrimitiveType type, int detail, bool textured) {
  static const auto meshes = [] {
    std::array<std::array<std::array<PrimitiveMesh, 2>, kDetailLevels>, kTypes> all;
    for (int t = 0; t < kTypes; ++t)
      for (int d = 0; d < kDetailLevels; ++d) {
        auto& both = all[static_cast<std::size_t>(t)][static_cast<std::size_t>(d)];
        both[1] = Build(static_cast<PrimitiveType>(t), d);
        both[0] = WithoutTextureSeams(both[1]);
      }
    return all;
  }();
  return meshes[static_cast<std::size_t>(type)]
               [static_cast<std::size_t>(std::clamp(detail, 0, kDetailLevels - 1))][textured ? 1 : 0];
}

}  // namespace engine
