#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "tests/window/WindowFixture.h"

namespace {

using windowtest::WindowTest;

engine::MeshRenderer* AddShape(engine::testing::World& w, engine::PrimitiveType type, engine::Vector3 at,
                               engine::Vector3 scale, engine::Color color) {
  auto* go = w.Create("Shape");
  go->transform()->SetPosition(at);
  go->transform()->SetLocalScale(scale);
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->primitive = type;
  r->color = color;
  return r;
}

int Brightness(std::array<std::uint8_t, 4> p) {
  return p[0] + p[1] + p[2];
}

struct SphereCase {
  const char* name;
  float holderScale;      // of the parent that carries the sphere, as a toy carries its parts
  engine::Vector3 scale;  // of the sphere itself
  float distance;         // from the camera
};

// However far a sphere stands, and however it is carried or mirrored, it covers the disc it
// projects to, to within a pixel round its edge, and is lit on the side the light comes from.
TEST_F(WindowTest, SpheresCoverTheirDiscAtEverySizeAndStayLitFromTheLight) {
  engine::Camera* cam = AddCamera({0, 0, -5});
  const SphereCase cases[] = {
      {"a few pixels across", 1, {0.06f, 0.06f, 0.06f}, 5},
      {"small", 1, {0.25f, 0.25f, 0.25f}, 5},
      {"medium, carried by a larger parent", 2, {0.5f, 0.5f, 0.5f}, 6},
      {"filling much of the view", 1, {3, 3, 3}, 6},
      // Shown from inside its far half, as the GL culls a mirrored mesh: the same disc.
      {"mirrored", 1, {-1, 1, 1}, 6},
  };
  for (const SphereCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* holder = world->Create("Holder");
    holder->transform()->SetPosition({0, 0, c.distance - 5.0f});
    holder->transform()->SetLocalScale(engine::Vector3::one() * c.holderScale);
    auto* sphere = AddShape(*world, engine::PrimitiveType::Sphere, {}, c.scale, {0.2f, 0.9f, 0.3f});
    sphere->transform()->SetParent(holder->transform(), false);
    auto shot = Frame();

    const engine::Vector3 centre = cam->WorldToScreenPoint(holder->transform()->position());
    const float radius = std::abs(c.scale.x) * c.holderScale * 0.5f;
    // The outline of a sphere seen in perspective: the sine of its half angle, on the screen.
    const float halfAngle = std::asin(radius / c.distance);
    const float pixelsPerUnit = 480.0f / std::tan(cam->fieldOfView * 0.5f * 3.14159265f / 180.0f);
    const float r = std::tan(halfAngle) * pixelsPerUnit;
    int covered = 0;
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 540; ++x)
        if (shot.At(x, y)[1] > 20) ++covered;
    const float disc = 3.14159265f * r * r;
    // Within a pixel of the edge all round, beyond what the finest mesh itself leaves out.
    const float finest = r * engine::PrimitiveMesh::OutlineGap(0);
    EXPECT_NEAR(static_cast<float>(covered), disc, 2.0f * 3.14159265f * r * (finest + 1.0f) + 3.0f)
        << "radius " << r;

    if (r > 20 && c.scale.x > 0) {
      // The light travels down, right and away from the camera: up and to the left is lit.
      auto at = [&](float dx, float dy) {
        return shot.At(static_cast<int>(centre.x + dx * r), static_cast<int>(centre.y + dy * r));
      };
      EXPECT_GT(Brightness(at(-0.4f, 0.5f)), Brightness(at(0.5f, -0.4f)) + 60);
    }
    engine::Object::DestroyImmediate(holder);
  }
}

// Surfaces that reach behind the eye are clipped, not dropped: a floor under the camera shows
// right down to the bottom of the screen, and a wall beside it to the screen's edge.
TEST_F(WindowTest, SurfacesReachingBehindTheCameraStillShow) {
  AddCamera({0, 1, 0}, {20, 0, 0});
  AddShape(*world, engine::PrimitiveType::Box, {0, -0.5f, 0}, {40, 1, 40}, {0.9f, 0.6f, 0.2f});
  AddShape(*world, engine::PrimitiveType::Box, {-1.5f, 0, 0}, {1, 8, 40}, {0.2f, 0.3f, 0.9f});
  auto shot = Frame();
  for (int x : {300, 400, 530}) EXPECT_GT(shot.At(x, 2)[0], 60) << x;
  for (int y : {600, 800, 940}) EXPECT_GT(shot.At(2, y)[2], 60) << y;
}

// See-through surfaces blend over what lies behind them, the farther first.
TEST_F(WindowTest, SeeThroughSurfacesBlendBackToFront) {
  engine::Camera* cam = AddCamera({0, 0, -5});
  AddShape(*world, engine::PrimitiveType::Quad, {0, 0, 2}, {4, 4, 1}, {0, 0, 1});
  // Listed nearest first: drawn in that order the far one would blend over the near one.
  AddShape(*world, engine::PrimitiveType::Quad, {0, 0, 0}, {2, 2, 1}, {1, 0, 0, 0.5f});
  AddShape(*world, engine::PrimitiveType::Quad, {0, 0, 1}, {3, 3, 1}, {0, 1, 0, 0.5f});
  auto shot = Frame();
  auto px = [&](engine::Vector3 w) {
    engine::Vector3 s = cam->WorldToScreenPoint(w);
    return shot.At(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  auto centre = px({0, 0, 0});
  auto greenOnly = px({1.2f, 0, 1});
  // Red over (green over blue) keeps red the strongest; the other order would make it green.
  EXPECT_GT(centre[0], centre[1] + 20);
  EXPECT_GT(centre[1], 20);
  EXPECT_GT(centre[2], 20);
  EXPECT_LT(greenOnly[0], 5);
  EXPECT_GT(greenOnly[1], 60);
}

// A flat box facing the camera, `width` x `height` pixels on screen around `centre` (pixels
// from the bottom left), turned by `degrees` in the screen's plane, `distance` in front.
engine::MeshRenderer* AddOnScreen(engine::testing::World& w, const engine::Camera& cam,
                                  engine::Vector2 centre, float width, float height, float degrees,
                                  float distance = 10.0f) {
  const engine::Vector3 at = cam.ScreenToWorldPoint({centre.x, centre.y, distance});
  const float perPixel = (cam.ScreenToWorldPoint({centre.x + 1.0f, centre.y, distance}) - at).magnitude();
  auto* r = AddShape(w, engine::PrimitiveType::Box, at, {width * perPixel, height * perPixel, 0.01f},
                     {0.9f, 0.8f, 0.1f});
  r->transform()->SetEulerAngles({0, 0, degrees});
  return r;
}

bool AnyLit(const engine::sdl::Screenshot& shot) {
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (Brightness(shot.At(x, y)) > 30) return true;
  return false;
}

struct EdgeCase {
  const char* name;
  engine::Vector2 centre;  // of a 10-pixel box, on the 540 x 960 screen
  bool shows;
};

// What reaches into the view by a pixel or two is drawn to the screen's edge; what lies just
// beyond an edge is not handed to the GL at all; and a shape whose middle is far off screen
// still shows the part of it that reaches in.
TEST_F(WindowTest, ShapesAtTheViewsEdgesShowExactlyAsFarAsTheyReachIn) {
  engine::Camera* cam = AddCamera({0, 0, -10});
  const EdgeCase cases[] = {
      {"just inside the left edge", {2, 480}, true},     {"just inside the right edge", {538, 480}, true},
      {"just inside the bottom edge", {270, 2}, true},   {"just inside the top edge", {270, 958}, true},
      {"just beyond the left edge", {-8, 480}, false},   {"just beyond the right edge", {548, 480}, false},
      {"just beyond the bottom edge", {270, -8}, false}, {"just beyond the top edge", {270, 968}, false},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::MeshRenderer* box = AddOnScreen(*world, *cam, c.centre, 10, 10, 0);
    auto shot = Frame();
    if (c.shows) {
      const int x = std::clamp(static_cast<int>(c.centre.x), 0, 539),
                y = std::clamp(static_cast<int>(c.centre.y), 0, 959);
      EXPECT_GT(Brightness(shot.At(x, y)), 100);
      EXPECT_GT(renderer->stats().meshTriangles, 0);
    } else {
      EXPECT_FALSE(AnyLit(shot));
      EXPECT_EQ(renderer->stats().meshTriangles, 0);
    }
    engine::Object::DestroyImmediate(box->gameObject());
  }
  // A ball 20 m across whose middle lies well beyond the right edge, reaching 40 pixels in.
  const engine::Vector3 edge = cam->ScreenToWorldPoint({540, 480, 30});
  const float perPixel = (cam->ScreenToWorldPoint({541, 480, 30}) - edge).magnitude();
  AddShape(*world, engine::PrimitiveType::Sphere, edge + engine::Vector3{10.0f - 40.0f * perPixel, 0, 0},
           {20, 20, 20}, {0.2f, 0.9f, 0.3f});
  auto shot = Frame();
  EXPECT_GT(shot.At(539, 480)[1], 20);
  EXPECT_GT(shot.At(505, 480)[1], 20);
  EXPECT_LT(shot.At(460, 480)[1], 5);
}

struct TurnedCase {
  const char* name;
  engine::Vector3 euler, scale;
};

// Turned, stretched and mirrored boxes in the middle of the view show every face the eye sees
// (for a mirrored one, the GL shows the inside: the far faces, through the near ones).
TEST_F(WindowTest, TurnedAndStretchedShapesShowEveryFaceTheEyeSees) {
  engine::Camera* cam = AddCamera({0, 0, -6});
  const TurnedCase cases[] = {
      {"turned", {25, 40, 0}, {1.5f, 1.5f, 1.5f}},
      {"turned and stretched", {-30, 70, 15}, {3.0f, 0.6f, 1.2f}},
      {"flat and tilted", {60, -20, 35}, {2.5f, 0.2f, 2.0f}},
      {"mirrored", {20, -35, 10}, {-1.6f, 1.0f, 1.3f}},
  };
  for (const TurnedCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::MeshRenderer* box = AddShape(*world, engine::PrimitiveType::Box, {}, c.scale, {0.9f, 0.6f, 0.2f});
    box->transform()->SetEulerAngles(c.euler);
    auto shot = Frame();
    const engine::Transform* t = box->transform();
    int seen = 0;
    for (int axis = 0; axis < 3; ++axis)
      for (float sign : {-1.0f, 1.0f}) {
        engine::Vector3 local{};
        (axis == 0 ? local.x : axis == 1 ? local.y : local.z) = 0.5f * sign;
        // Normals go through the inverse scale; the sign of the scale turns them with it.
        const engine::Vector3 inverseScaled{local.x / c.scale.x, local.y / c.scale.y, local.z / c.scale.z};
        const engine::Vector3 centre = t->TransformPoint(local),
                              normal = t->TransformDirection(inverseScaled);
        if (engine::Vector3::Dot(normal, cam->transform()->position() - centre) <= 0.0f) continue;
        ++seen;
        const engine::Vector3 at = cam->WorldToScreenPoint(centre);
        EXPECT_GT(Brightness(shot.At(static_cast<int>(at.x), static_cast<int>(at.y))), 60)
            << "face " << axis << sign;
      }
    EXPECT_GE(seen, 2);
    engine::Object::DestroyImmediate(box->gameObject());
  }
}

}  // namespace
