#include <gtest/gtest.h>

#include <stb_image.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/window/WindowFixture.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;
using windowtest::WindowTest;

bool Near(Pixel p, int r, int g, int b, int tolerance = 40) {
  return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
         std::abs(p[2] - b) <= tolerance;
}

engine::Vector2 Centre(const engine::Graphic* g) {
  return g->screenRect().center();
}

// Counts pixels inside a screen rectangle that are bright.
int BrightPixels(const engine::sdl::Screenshot& s, engine::Rect r) {
  int n = 0;
  for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
    for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
      if (s.At(x, y)[0] > 200 && s.At(x, y)[1] > 200 && s.At(x, y)[2] > 200) ++n;
  return n;
}

engine::MeshRenderer* AddShape(engine::testing::World& w, engine::PrimitiveType type, engine::Vector3 at,
                               engine::Color color) {
  auto* go = w.Create("Shape");
  go->transform()->SetPosition(at);
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->primitive = type;
  r->color = color;
  return r;
}

TEST_F(WindowTest, PortraitWindowSetsTheScreenSize) {
  EXPECT_EQ(window->width(), 540);
  EXPECT_EQ(window->height(), 960);
  EXPECT_EQ(engine::Screen::width, 540);
  EXPECT_EQ(engine::Screen::height, 960);
}

// The scene a player sees first: a box in the world, a panel image and a label on screen.
TEST_F(WindowTest, BoxImageAndTextLandWhereTheyBelongInTheScreenshot) {
  engine::Camera* cam = AddCamera({0, 0, -5});
  AddShape(*world, engine::PrimitiveType::Box, {0, 0, 0}, {1, 0, 0});
  // To the camera's right: a mirrored view would put it on the left.
  AddShape(*world, engine::PrimitiveType::Sphere, {1.1f, 0, 0}, {0, 1, 0});

  auto* canvas = OverlayCanvas();
  auto* panel = Element("Panel", canvas, {0.0f, 1.0f}, {220, -220}, {300, 300});
  auto* image = panel->gameObject()->AddComponent<engine::Image>();
  image->SetColor({0, 0, 1});
  auto* labelBack = Element("Label Back", canvas, {0.5f, 0.0f}, {0, 200}, {900, 200});
  labelBack->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0});
  auto* label = Element("Label", labelBack, {0.5f, 0.5f}, {}, {900, 200});
  auto* text = label->gameObject()->AddComponent<engine::Text>();
  text->SetText("Toy Shop");
  text->SetFontSize(100);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);

  auto shot = Frame();
  std::string error;
  auto file = world->dataDir() / "shot.png";
  ASSERT_TRUE(shot.WritePng(file, error)) << error;

  // The file holds the same picture, top row first.
  int w = 0, h = 0, n = 0;
  stbi_uc* png = stbi_load(file.string().c_str(), &w, &h, &n, 4);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  engine::Vector2 ic = Centre(image);
  int ix = static_cast<int>(ic.x), iy = static_cast<int>(ic.y);
  const stbi_uc* top =
      png +
      (static_cast<std::size_t>(h - 1 - iy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(ix)) * 4;
  EXPECT_TRUE(Near({top[0], top[1], top[2], 255}, 0, 0, 255))
      << "png pixel " << int(top[0]) << "," << int(top[1]) << "," << int(top[2]);
  stbi_image_free(png);

  // The box is red where the camera looks, lit but not black.
  Pixel box = shot.At(270, 480);
  EXPECT_GT(box[0], 100);
  EXPECT_LT(box[1], 30);
  EXPECT_LT(box[2], 30);
  engine::Vector3 sp = cam->WorldToScreenPoint({1.1f, 0, 0});
  Pixel sphere = shot.At(static_cast<int>(sp.x), static_cast<int>(sp.y));
  EXPECT_GT(sphere[1], 100) << "sphere at " << sp.x << "," << sp.y;
  EXPECT_LT(sphere[0], 30);

  // The image sits in the top left corner, blue to its edges and nowhere else.
  EXPECT_LT(ic.x, 270.0f);
  EXPECT_GT(ic.y, 480.0f);
  EXPECT_TRUE(Near(shot.At(ix, iy), 0, 0, 255));
  engine::Rect ir = image->screenRect();
  EXPECT_TRUE(Near(shot.At(static_cast<int>(ir.xMin()) + 2, static_cast<int>(ir.yMin()) + 2), 0, 0, 255));
  EXPECT_TRUE(Near(shot.At(static_cast<int>(ir.xMax()) + 3, iy), 0, 0, 0));

  // The text draws white glyphs inside its rectangle: some of it, not all of it.
  engine::Rect tr = text->screenRect();
  int bright = BrightPixels(shot, tr);
  int area = static_cast<int>(tr.width * tr.height);
  EXPECT_GT(bright, area / 100);
  EXPECT_LT(bright, area / 2);
  // Centred: as much ink left of the middle as right of it, roughly.
  int left = BrightPixels(shot, {tr.xMin(), tr.yMin(), tr.width / 2, tr.height});
  EXPECT_NEAR(static_cast<double>(left) / bright, 0.5, 0.15);
}

// A 2 x 2 sprite: red, green on top; blue, white below. Rows are stored from the top.
std::unique_ptr<engine::Sprite> Quadrants() {
  std::vector<std::uint8_t> px{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  return std::make_unique<engine::Sprite>("quadrants", 2, 2, std::move(px));
}

TEST_F(WindowTest, SpritesKeepTheirOrientationOnScreenAndOnMeshes) {
  AddCamera({0, 0, -5});
  auto sprite = Quadrants();
  auto* quad = AddShape(*world, engine::PrimitiveType::Quad, {0, -1.2f, 0}, engine::Color::white());
  quad->transform()->SetLocalScale({2, 2, 1});
  quad->texture.Reset(sprite.get());
  auto* canvas = OverlayCanvas();
  auto* rt = Element("Sprite", canvas, {0.5f, 1.0f}, {0, -300}, {400, 400});
  auto* image = rt->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite.get());

  auto shot = Frame();
  engine::Rect r = image->screenRect();
  auto at = [&](float u, float v) {
    return shot.At(static_cast<int>(r.xMin() + r.width * u), static_cast<int>(r.yMin() + r.height * v));
  };
  EXPECT_TRUE(Near(at(0.25f, 0.75f), 255, 0, 0));
  EXPECT_TRUE(Near(at(0.75f, 0.75f), 0, 255, 0));
  EXPECT_TRUE(Near(at(0.25f, 0.25f), 0, 0, 255));
  EXPECT_TRUE(Near(at(0.75f, 0.25f), 255, 255, 255));

  // The quad faces the camera and shows the sprite upright, unlit-looking colours dimmed by light.
  auto* cam = engine::Camera::main();
  auto px = [&](float x, float y) {
    engine::Vector3 s = cam->WorldToScreenPoint({x, y, 0});
    return shot.At(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  Pixel tl = px(-0.5f, -0.7f), tr = px(0.5f, -0.7f), bl = px(-0.5f, -1.7f);
  EXPECT_GT(tl[0], 60);
  EXPECT_LT(tl[1], 20);
  EXPECT_GT(tr[1], 60);
  EXPECT_LT(tr[0], 20);
  EXPECT_GT(bl[2], 60);
  EXPECT_LT(bl[0], 20);
}

// A world-space canvas is part of the scene: seen through the camera where it is, and hidden
// behind what stands in front of it.
TEST_F(WindowTest, WorldSpaceCanvasesDrawInTheSceneWithDepth) {
  engine::Camera* cam = AddCamera({0, 0, -5});
  auto* root = Element("World Canvas", nullptr, {0.5f, 0.5f}, {}, {200, 200});
  auto* canvas = root->gameObject()->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::WorldSpace;
  root->SetPosition({0, 0, 0});
  root->SetLocalScale({0.01f, 0.01f, 0.01f});
  auto* panel = Element("Panel", root, {0.5f, 0.5f}, {}, {200, 200});
  panel->gameObject()->AddComponent<engine::Image>()->SetColor({1, 0, 1});
  auto* blocker = AddShape(*world, engine::PrimitiveType::Box, {0.6f, 0, -1.0f}, {0, 1, 1});
  blocker->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  auto* behind = AddShape(*world, engine::PrimitiveType::Box, {-0.6f, 0.6f, 2.0f}, {1, 1, 1});
  behind->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});

  auto shot = Frame();
  auto px = [&](engine::Vector3 w) {
    engine::Vector3 s = cam->WorldToScreenPoint(w);
    return shot.At(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  EXPECT_TRUE(Near(px({-0.5f, -0.5f, 0}), 255, 0, 255));
  Pixel front = px({0.6f, 0, -1.0f});
  EXPECT_LT(front[0], 30);
  EXPECT_GT(front[2], 80);
  // The box behind the canvas is covered by it.
  EXPECT_TRUE(Near(px({-0.6f, 0.6f, 2.0f}), 255, 0, 255));
  // Outside the canvas, the background.
  EXPECT_TRUE(Near(px({1.3f, 1.3f, 0}), 0, 0, 0));
}

struct FillCase {
  const char* name;
  engine::FillMethod method;
  int origin;
  float amount;
  // Points as fractions of the rectangle (from its bottom left) and whether each is filled.
  std::vector<std::tuple<float, float, bool>> probes;
};

TEST_F(WindowTest, FilledImagesShowTheirFillAmount) {
  const std::vector<FillCase> cases{
      {"half from the left",
       engine::FillMethod::Horizontal,
       0,
       0.5f,
       {{0.25f, 0.5f, true}, {0.75f, 0.5f, false}}},
      {"a third from the right",
       engine::FillMethod::Horizontal,
       1,
       0.33f,
       {{0.9f, 0.5f, true}, {0.5f, 0.5f, false}}},
      {"quarter from the bottom",
       engine::FillMethod::Vertical,
       0,
       0.25f,
       {{0.5f, 0.1f, true}, {0.5f, 0.5f, false}}},
      // Clockwise from the top: a quarter covers the top right.
      {"radial quarter from the top",
       engine::FillMethod::Radial360,
       2,
       0.25f,
       {{0.75f, 0.75f, true}, {0.25f, 0.75f, false}, {0.75f, 0.25f, false}, {0.25f, 0.25f, false}}},
      {"radial three quarters from the top",
       engine::FillMethod::Radial360,
       2,
       0.75f,
       {{0.75f, 0.75f, true}, {0.75f, 0.25f, true}, {0.25f, 0.25f, true}, {0.25f, 0.75f, false}}},
      {"empty", engine::FillMethod::Radial360, 0, 0.0f, {{0.5f, 0.5f, false}, {0.25f, 0.25f, false}}},
  };
  auto* canvas = OverlayCanvas();
  auto* rt = Element("Fill", canvas, {0.5f, 0.5f}, {}, {600, 600});
  auto* image = rt->gameObject()->AddComponent<engine::Image>();
  image->SetColor({1, 1, 0});
  image->SetType(engine::ImageType::Filled);
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    auto shot = Frame();
    engine::Rect r = image->screenRect();
    for (auto [u, v, filled] : c.probes) {
      Pixel p = shot.At(static_cast<int>(r.xMin() + r.width * u), static_cast<int>(r.yMin() + r.height * v));
      EXPECT_EQ(Near(p, 255, 255, 0), filled) << "at " << u << "," << v;
    }
  }
}

}  // namespace

namespace {

// A panel the player can't see leaves the picture as it was, whether its own colour or its
// group makes it transparent; one that is only faint still tints what lies under it.
TEST_F(WindowTest, TransparentPanelsLeaveThePictureAndFaintOnesTintIt) {
  AddCamera({0, 0, -5});
  AddShape(*world, engine::PrimitiveType::Box, {0, 0, 0}, {1, 0, 0});
  auto* canvas = OverlayCanvas();
  const Pixel before = Frame().At(270, 480);
  struct Case {
    const char* name;
    float colourAlpha, groupAlpha;
    bool tints;
  };
  const Case cases[] = {
      {"clear colour", 0.0f, 1.0f, false},
      {"clear group", 1.0f, 0.0f, false},
      {"faint colour", 0.2f, 1.0f, true},
      {"faint group", 1.0f, 0.2f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* rt = Element("Cover", canvas, {0.5f, 0.5f}, {}, {1080, 1920});
    rt->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(c.groupAlpha);
    rt->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 1, c.colourAlpha});
    const Pixel after = Frame().At(270, 480);
    if (c.tints) {
      EXPECT_GT(after[2], before[2] + 20);
      EXPECT_LT(after[0], before[0]);
    } else {
      EXPECT_EQ(after, before);
    }
    engine::Object::DestroyImmediate(rt->gameObject());
  }
}

}  // namespace
