/*
 * Does the geometry for boxes, spheres and capsules in world space: bounds, closest points,
 * overlap, rays and penetration depth. Boxes are handled by rotating points into their own frame,
 * where they are axis-aligned; spheres and capsules reduce to distances between points or segments
 * compared with radii. Most tests work on squared distances to avoid square roots. The helpers
 * above the members keep no state, so the result depends on the arguments alone.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
  Vector3 ab = b - a;
  float l2 = ab.sqrMagnitude();
  // A segment this short counts as a point, which avoids dividing by almost zero.
  if (l2 < 1e-12f) return a;
  float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / l2);
  return a + ab * t;
}

// Closest points of two segments (p1-q1, p2-q2).
void ClosestSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
  Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  // For points p1 + d1 * s and p2 + d2 * t, the squared distance is minimised over s and t in 0-1;
  // a and e are the squared lengths.
  float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
  float s = 0.0f, t = 0.0f;
  const float eps = 1e-10f;
  if (a <= eps && e <= eps) {
    c1 = p1;
    c2 = p2;
    return;
  }
  // The first segment is a point, so only t is left to find.
  if (a <= eps) {
    t = Mathf::Clamp01(f / e);
  } else {
    float c = Vector3::Dot(d1, r);
    if (e <= eps) {
      s = Mathf::Clamp01(-c / a);
    } else {
      float bb = Vector3::Dot(d1, d2);
      float denom = a * e - bb * bb;
      // Parallel segments have a zero denominator and many equally close pairs, so s = 0 is picked
      // and t follows from it.
      s = denom > eps ? Mathf::Clamp01((bb * f - c * e) / denom) : 0.0f;
      t = (bb * s + f) / e;
      // Clamping t moves that point, so the best s for the fixed end must be worked out again.
      if (t < 0.0f) {
        t = 0.0f;
        s = Mathf::Clamp01(-c / a);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = Mathf::Clamp01((bb - c) / a);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

// The point of a segment nearest to a box. The distance to a convex body is convex along
// the segment, so a ternary search finds the minimum. The search runs in the box's own frame,
// where clamping to the box needs no rotation. A point closer than sqrt(stopWithin) ends it
// early: overlap tests only need to know that one exists.
Vector3 SegmentPointNearestBox(const Shape& box, Vector3 a, Vector3 b, float stopWithin = -1.0f) {
  // For a segment this short either end will do.
  if ((b - a).sqrMagnitude() < 1e-10f) return a;
  Quaternion inv = Quaternion::Inverse(box.rotation);
  Vector3 la = inv * (a - box.center), lb = inv * (b - box.center);
  Vector3 e = box.halfExtents;
  // Squared distance from the point at t to the box, 0 inside it. With the default stopWithin of
  // -1 no distance is small enough to stop early.
  auto dist = [&](float t) {
    Vector3 p = Vector3::LerpUnclamped(la, lb, t);
    Vector3 c{Mathf::Clamp(p.x, -e.x, e.x), Mathf::Clamp(p.y, -e.y, e.y), Mathf::Clamp(p.z, -e.z, e.z)};
    return (c - p).sqrMagnitude();
  };
  // The ends are tested separately because the search samples only points between them.
  if (dist(0.0f) <= stopWithin) return a;
  if (dist(1.0f) <= stopWithin) return b;
  float lo = 0.0f, hi = 1.0f;
  // Each round keeps two thirds of the range, so 40 rounds narrow it to about 1e-7 of the segment.
  for (int i = 0; i < 40; ++i) {
    float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
    float d1 = dist(m1), d2 = dist(m2);
    if (d1 <= stopWithin) return Vector3::LerpUnclamped(a, b, m1);
    if (d2 <= stopWithin) return Vector3::LerpUnclamped(a, b, m2);
    if (d1 <= d2)
      hi = m2;
    else
      lo = m1;
  }
  return Vector3::LerpUnclamped(a, b, (lo + hi) * 0.5f);
}

// Separating axis test: two boxes are apart exactly when their projections are disjoint on one of
// 15 axes, the three face normals of each and the nine cross products of their edges.
bool BoxBox(const Shape& s, const Shape& t) {
  Vector3 ax[3] = {s.rotation * Vector3::right(), s.rotation * Vector3::up(),
                   s.rotation * Vector3::forward()};
  Vector3 bx[3] = {t.rotation * Vector3::right(), t.rotation * Vector3::up(),
                   t.rotation * Vector3::forward()};
  float ea[3] = {s.halfExtents.x, s.halfExtents.y, s.halfExtents.z};
  float eb[3] = {t.halfExtents.x, t.halfExtents.y, t.halfExtents.z};
  Vector3 d = t.center - s.center;
  auto separated = [&](Vector3 axis) {
    // Parallel edges give a cross product near zero, which would compare rounding noise; the face
    // normals already cover that case.
    if (axis.sqrMagnitude() < 1e-8f) return false;
    float ra = 0, rb = 0;
    for (int i = 0; i < 3; ++i) {
      ra += ea[i] * std::fabs(Vector3::Dot(ax[i], axis));
      rb += eb[i] * std::fabs(Vector3::Dot(bx[i], axis));
    }
    // The axis needn't have unit length, as both sides grow with it alike. Touching boxes are not
    // separated.
    return std::fabs(Vector3::Dot(d, axis)) > ra + rb;
  };
  for (int i = 0; i < 3; ++i)
    if (separated(ax[i]) || separated(bx[i])) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (separated(Vector3::Cross(ax[i], bx[j]))) return false;
  return true;
}

// Solves the ray-sphere quadratic with a leading coefficient of 1, so ray.direction must have unit
// length. Only the nearer root is used, and it counts only when it isn't behind the origin.
bool RaySphere(const Ray& ray, Vector3 c, float r, float& t) {
  Vector3 m = ray.origin - c;
  float b = Vector3::Dot(m, ray.direction);
  float cc = m.sqrMagnitude() - r * r;
  if (cc <= 0.0f) return false;  // starts inside
  float disc = b * b - cc;
  if (disc < 0.0f) return false;
  t = -b - std::sqrt(disc);
  return t >= 0.0f;
}

}  // namespace

Bounds Shape::bounds() const {
  switch (kind) {
    case Kind::Box: {
      Vector3 ex[3] = {rotation * Vector3{halfExtents.x, 0, 0}, rotation * Vector3{0, halfExtents.y, 0},
                       rotation * Vector3{0, 0, halfExtents.z}};
      // Summing the absolute parts of the rotated half axes gives the tightest world box: half
      // extents of 1 turned 45 degrees about y reach about 1.41 along x and z.
      Vector3 e{std::fabs(ex[0].x) + std::fabs(ex[1].x) + std::fabs(ex[2].x),
                std::fabs(ex[0].y) + std::fabs(ex[1].y) + std::fabs(ex[2].y),
                std::fabs(ex[0].z) + std::fabs(ex[1].z) + std::fabs(ex[2].z)};
      return {center - e, center + e};
    }
    case Kind::Sphere:
      return {center - Vector3::one() * radius, center + Vector3::one() * radius};
    case Kind::Capsule: {
      Vector3 r = Vector3::one() * radius;
      Vector3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
      Vector3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
      return {lo - r, hi + r};
    }
  }
  return {};
}

Vector3 Shape::ClosestPoint(Vector3 p) const {
  switch (kind) {
    case Kind::Box: {
      // Clamping in the box's frame leaves an inside point as it is, so the result is then p
      // itself, up to rounding.
      Vector3 l = Quaternion::Inverse(rotation) * (p - center);
      l = {Mathf::Clamp(l.x, -halfExtents.x, halfExtents.x), Mathf::Clamp(l.y, -halfExtents.y, halfExtents.y),
           Mathf::Clamp(l.z, -halfExtents.z, halfExtents.z)};
      return center + rotation * l;
    }
    case Kind::Sphere: {
      Vector3 d = p - center;
      float m = d.magnitude();
      // Dividing is fine here: past the test m is greater than the radius, so not zero.
      return m <= radius ? p : center + d * (radius / m);
    }
    case Kind::Capsule: {
      Vector3 c = ClosestOnSegment(a, b, p);
      Vector3 d = p - c;
      float m = d.magnitude();
      return m <= radius ? p : c + d * (radius / m);
    }
  }
  return p;
}

bool Shape::Overlap(const Shape& s, const Shape& t) {
  // Cheap rejection before the exact tests; it relies on bounds() enclosing the whole shape.
  if (!s.bounds().Intersects(t.bounds())) return false;
  if (s.kind == Kind::Box && t.kind == Kind::Box) return BoxBox(s, t);
  // Swaps the arguments so that the box comes first; this recurses once at most, as s is not a box
  // here.
  if (t.kind == Kind::Box) return Overlap(t, s);
  if (s.kind == Kind::Box) {
    if (t.kind == Kind::Sphere)
      return (s.ClosestPoint(t.center) - t.center).sqrMagnitude() <= t.radius * t.radius;
    // Passing the squared radius lets the search stop at the first point near enough, which
    // needn't be the nearest.
    Vector3 p = SegmentPointNearestBox(s, t.a, t.b, t.radius * t.radius);
    return (s.ClosestPoint(p) - p).sqrMagnitude() <= t.radius * t.radius;
  }
  // Spheres are capsules with a zero-length segment.
  Vector3 sa = s.kind == Kind::Sphere ? s.center : s.a, sb = s.kind == Kind::Sphere ? s.center : s.b;
  Vector3 ta = t.kind == Kind::Sphere ? t.center : t.a, tb = t.kind == Kind::Sphere ? t.center : t.b;
  Vector3 c1, c2;
  ClosestSegmentSegment(sa, sb, ta, tb, c1, c2);
  float r = s.radius + t.radius;
  // Shapes that just touch count as overlapping.
  return (c1 - c2).sqrMagnitude() <= r * r;
}

bool Shape::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
  float best = std::numeric_limits<float>::infinity();
  switch (kind) {
    case Kind::Box: {
      Quaternion inv = Quaternion::Inverse(rotation);
      Vector3 o = inv * (ray.origin - center), d = inv * ray.direction;
      float o3[3] = {o.x, o.y, o.z}, d3[3] = {d.x, d.y, d.z},
            e3[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
      // Clips the ray against the three pairs of faces: tmin is the latest entry, tmax the
      // earliest exit. From x = -5 towards +x, half extent 1 gives 4 and 6, so the hit is at 4 on
      // the -x face.
      float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
      int axis = -1;
      float sign = 1.0f;
      for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces either misses the box outright or is not limited by them.
        if (std::fabs(d3[i]) < 1e-9f) {
          if (o3[i] < -e3[i] || o3[i] > e3[i]) return false;
          continue;
        }
        float t1 = (-e3[i] - o3[i]) / d3[i], t2 = (e3[i] - o3[i]) / d3[i];
        float s = -1.0f;
        // Travelling in the negative direction, the ray enters through the positive face, so the
        // normal's sign flips with the swap.
        if (t1 > t2) {
          std::swap(t1, t2);
          s = 1.0f;
        }
        if (t1 > tmin) {
          tmin = t1;
          axis = i;
          sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
      }
      if (axis < 0 || tmin < 0.0f) return false;  // parallel inside, or starts inside
      Vector3 n{};
      (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = sign;
      best = tmin;
      normal = rotation * n;
      break;
    }
    case Kind::Sphere: {
      float t;
      if (!RaySphere(ray, center, radius, t)) return false;
      best = t;
      normal = (ray.GetPoint(t) - center).normalized();
      break;
    }
    case Kind::Capsule: {
      // Like the other kinds, a capsule isn't hit by a ray that starts inside it.
      if ((ClosestOnSegment(a, b, ray.origin) - ray.origin).sqrMagnitude() <= radius * radius) return false;
      float t;
      for (Vector3 c : {a, b})
        if (RaySphere(ray, c, radius, t) && t < best) best = t;
      // The side of the cylinder between the two caps.
      Vector3 axisv = b - a;
      float len2 = axisv.sqrMagnitude();
      if (len2 > 1e-10f) {
        Vector3 u = axisv / std::sqrt(len2);
        Vector3 m = ray.origin - a;
        // Removing the part along the axis turns the side into a circle test in the plane across
        // it.
        Vector3 dp = ray.direction - u * Vector3::Dot(ray.direction, u);
        Vector3 mp = m - u * Vector3::Dot(m, u);
        float qa = dp.sqrMagnitude(), qb = 2.0f * Vector3::Dot(dp, mp),
              qc = mp.sqrMagnitude() - radius * radius;
        float disc = qb * qb - 4.0f * qa * qc;
        // qa near zero means the ray runs along the axis; it can then only enter through a cap.
        if (qa > 1e-12f && disc >= 0.0f) {
          float tc = (-qb - std::sqrt(disc)) / (2.0f * qa);
          float along = Vector3::Dot(ray.GetPoint(tc) - a, u);
          // A hit on the endless cylinder counts only between the two ends; beyond them the cap
          // spheres decide.
          if (tc >= 0.0f && along >= 0.0f && along * along <= len2 && tc < best) best = tc;
        }
      }
      if (!std::isfinite(best)) return false;
      Vector3 p = ray.GetPoint(best);
      normal = (p - ClosestOnSegment(a, b, p)).normalized();
      break;
    }
  }
  // normal may already be written when the range rejects the hit, so the outputs mean something
  // only on true.
  if (best > maxDistance) return false;
  distance = best;
  return true;
}

// Reports how far a capsule with core ca-cb and radius r sinks into this shape. The normal points
// from the shape towards the capsule. Each case finds a near pair p on the core and q on the
// shape, and the distance between them is held against `reach`.
bool Shape::CapsulePenetration(Vector3 ca, Vector3 cb, float r, Vector3& normal, float& depth) const {
  Vector3 p, q;
  float reach = r;
  switch (kind) {
    case Kind::Box: {
      p = SegmentPointNearestBox(*this, ca, cb);
      q = ClosestPoint(p);
      // With p inside, q equals p and their difference gives no direction, so the faces decide
      // instead.
      if ((p - q).sqrMagnitude() < 1e-10f) {
        // The core of the capsule is inside the box: leave through the nearest face.
        Vector3 l = Quaternion::Inverse(rotation) * (p - center);
        float pen[3] = {halfExtents.x - std::fabs(l.x), halfExtents.y - std::fabs(l.y),
                        halfExtents.z - std::fabs(l.z)};
        // Picks the smallest distance to a face, the later axis on a tie. With 0.2 left to the
        // face and r = 0.5 the depth is 0.7.
        int i = pen[0] < pen[1] ? (pen[0] < pen[2] ? 0 : 2) : (pen[1] < pen[2] ? 1 : 2);
        Vector3 n{};
        float comp = i == 0 ? l.x : i == 1 ? l.y : l.z;
        (i == 0 ? n.x : i == 1 ? n.y : n.z) = comp >= 0.0f ? 1.0f : -1.0f;
        normal = rotation * n;
        depth = pen[i] + r;
        return true;
      }
      break;
    }
    case Kind::Sphere:
      p = ClosestOnSegment(ca, cb, center);
      q = center;
      reach = r + radius;
      break;
    case Kind::Capsule:
      ClosestSegmentSegment(ca, cb, a, b, p, q);
      reach = r + radius;
      break;
  }
  Vector3 d = p - q;
  float dist = d.magnitude();
  // Mere contact is no penetration here, unlike in Overlap.
  if (dist >= reach) return false;
  // Coincident points have no direction, so up is used rather than dividing by almost zero.
  normal = dist > 1e-6f ? d / dist : Vector3::up();
  depth = reach - dist;
  return true;
}

}  // namespace engine
