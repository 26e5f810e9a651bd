#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/window/WindowFixture.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;
using windowtest::WindowTest;

// How many pixels of a screen rectangle are bright.
int BrightPixels(const engine::sdl::Screenshot& s, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, 960); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, 540); ++x)
      if (s.At(x, y)[0] > 200 && s.At(x, y)[1] > 200 && s.At(x, y)[2] > 200) ++n;
  return n;
}

class CanvasDrawTest : public WindowTest {
 protected:
  // A world-space canvas of `size` canvas units, a hundred to the metre, facing the camera.
  engine::RectTransform* WorldCanvas(engine::Vector3 at, engine::Vector2 size, int order = 0) {
    auto* root = Element("World Canvas", nullptr, {0.5f, 0.5f}, {}, size);
    auto* canvas = root->gameObject()->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->sortingOrder = order;
    root->SetPosition(at);
    root->SetLocalScale({0.01f, 0.01f, 0.01f});
    return root;
  }
  engine::Image* Panel(engine::RectTransform* parent, engine::Vector2 at, engine::Vector2 size,
                       engine::Color colour = engine::Color::white()) {
    auto* image =
        Element("Panel", parent, {0.5f, 0.5f}, at, size)->gameObject()->AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
  }
};

// The camera sees only part of the shop: canvases wholly outside its view are left out, and
// whatever reaches into it is drawn, however little, by its rectangle, a child's or its text.
TEST_F(CanvasDrawTest, WorldCanvasesOutsideTheViewAreLeftOutAndAnyReachingIntoItDrawn) {
  engine::Camera* cam = AddCamera({0, 0, -5});
  // The view's right edge at the canvases' depth, and its top.
  const float right = 5.0f * std::tan(30.0f * engine::Mathf::Deg2Rad) * 540.0f / 960.0f;
  const float top = 5.0f * std::tan(30.0f * engine::Mathf::Deg2Rad);
  struct Case {
    const char* name;
    engine::Vector3 at;
    engine::Vector2 childAt, childSize;
    const char* text;  // a text child instead of a panel
    bool shows;
    engine::Vector3 probe;  // where it shows, a little way inside the view
  };
  const Case cases[] = {
      {"in the middle", {0, 0, 0}, {}, {100, 100}, nullptr, true, {0, 0, 0}},
      {"just inside the right edge",
       {right + 0.45f, 0, 0},
       {},
       {100, 100},
       nullptr,
       true,
       {right - 0.02f, 0, 0}},
      {"just beyond the right edge", {right + 0.55f, 0, 0}, {}, {100, 100}, nullptr, false, {}},
      {"behind the camera", {0, 0, -7}, {}, {100, 100}, nullptr, false, {}},
      {"far off to the side", {40, 0, 0}, {}, {100, 100}, nullptr, false, {}},
      {"outside, with a child reaching in",
       {right + 1.0f, 0, 0},
       {-150, 0},
       {200, 40},
       nullptr,
       true,
       {right - 0.05f, 0, 0}},
      {"above the view, its text running down into it",
       {0, top + 0.4f, 0},
       {},
       {300, 40},
       "W\nW\nW\nW\nW",
       true,
       {0, top - 0.2f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* root = WorldCanvas(c.at, {100, 100});
    if (c.text) {
      auto* text = Element("Label", root, {0.5f, 0.5f}, c.childAt, c.childSize)
                       ->gameObject()
                       ->AddComponent<engine::Text>();
      text->SetText(c.text);
      text->SetFontSize(40);
      text->SetAlignment(engine::TextAnchor::UpperCenter);
    } else {
      Panel(root, c.childAt, c.childSize);
    }
    auto shot = Frame();
    EXPECT_EQ(renderer->stats().worldCanvases, c.shows ? 1 : 0);
    if (c.shows) {
      engine::Vector3 p = cam->WorldToScreenPoint(c.probe);
      int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
      EXPECT_GT(BrightPixels(shot, x - 6, y - 30, x + 6, y + 30), 0) << "at " << x << "," << y;
    }
    engine::Object::DestroyImmediate(root->gameObject());
  }
}

// Every world canvas is drawn where its own transform puts it, with its own sprite, in the
// order canvases sort, so see-through labels that overlap blend as they always did, however
// many there are and however many sprites they show.
TEST_F(CanvasDrawTest, ManyWorldCanvasesEachDrawWhereTheyStandInTheirOrder) {
  engine::Camera* cam = AddCamera({0, 0, -5});
  // A red label under a half-clear blue one sorted after it though made first, and a grid of
  // small white ones round them: more than one batch of canvases.
  auto* over = WorldCanvas({0, 0, 0}, {60, 60}, 1);
  Panel(over, {}, {60, 60}, {0, 0, 1, 0.5f});
  auto* under = WorldCanvas({0, 0, 0}, {60, 60}, 0);
  Panel(under, {}, {60, 60}, {1, 0, 0, 1});
  std::vector<engine::Vector3> dots;
  for (int i = 0; i < 300; ++i) {
    engine::Vector3 at{-1.5f + 0.1f * static_cast<float>(i % 30), -2.5f + 0.1f * static_cast<float>(i / 30),
                       0.5f};
    if (i / 30 >= 4) at.y += 2.9f;  // the upper rows go clear of the labels
    dots.push_back(at);
    Panel(WorldCanvas(at, {4, 4}), {}, {4, 4});
  }
  // A row of signs, each with a sprite of its own colour.
  std::vector<std::unique_ptr<engine::Sprite>> sprites;
  std::vector<engine::Color> colours;
  for (int i = 0; i < 20; ++i) {
    const auto c = static_cast<std::uint8_t>(i * 12), d = static_cast<std::uint8_t>(255 - i * 12);
    sprites.push_back(std::make_unique<engine::Sprite>("sign" + std::to_string(i), 1, 1,
                                                       std::vector<std::uint8_t>{c, 255, d, 255}));
    colours.push_back({c / 255.0f, 1.0f, d / 255.0f});
    Panel(WorldCanvas({-1.5f + 0.15f * static_cast<float>(i), -1.2f, 0.5f}, {10, 10}), {}, {10, 10})
        ->SetSprite(sprites.back().get());
  }
  auto shot = Frame();
  EXPECT_EQ(renderer->stats().worldCanvases, 322);
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    engine::Vector3 p = cam->WorldToScreenPoint({-1.5f + 0.15f * static_cast<float>(i), -1.2f, 0.5f});
    Pixel sign = shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_NEAR(sign[0], colours[static_cast<std::size_t>(i)].r * 255.0f, 3);
    EXPECT_NEAR(sign[2], colours[static_cast<std::size_t>(i)].b * 255.0f, 3);
  }
  Pixel mid = shot.At(270, 480);
  EXPECT_NEAR(mid[0], 128, 12) << "blue blended over red";
  EXPECT_NEAR(mid[2], 128, 12);
  EXPECT_LT(mid[1], 12);
  for (std::size_t i : {std::size_t{0}, std::size_t{137}, std::size_t{299}}) {
    SCOPED_TRACE(i);
    engine::Vector3 p = cam->WorldToScreenPoint(dots[i]);
    Pixel dot = shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_GT(dot[0], 200);
    EXPECT_GT(dot[2], 200);
    // Between the dots, nothing.
    Pixel gap = shot.At(static_cast<int>(p.x) + 8, static_cast<int>(p.y));
    EXPECT_LT(gap[0], 20);
  }
}

}  // namespace
