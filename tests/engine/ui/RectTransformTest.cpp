/*
 * Works out by hand where anchored, stretched, nested and world-space rectangles must land and
 * compares that with the engine's layout. An element's rectangle follows from its parent's size
 * and its own anchors, size delta, pivot and anchored position, so a change near the top has to
 * travel down to everything below. Canvas::ForceUpdateCanvases runs the layout pass on demand, so
 * no test here has to step a frame. Two table-driven tests at the end change one thing in a
 * settled tree and check that no remembered result is left stale.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Takes corner 0 as the minimum and corner 2, the opposite one, as the maximum. That gives the
// right rectangle only for an element that is not turned.
Rect ScreenRectOf(const RectTransform* rt) {
  auto c = rt->GetWorldCorners();  // overlay: world space is the screen
  return Rect::MinMax({c[0].x, c[0].y}, {c[2].x, c[2].y});
}

void ExpectRect(const Rect& r, Rect want) {
  EXPECT_NEAR(r.x, want.x, 0.01f);
  EXPECT_NEAR(r.y, want.y, 0.01f);
  EXPECT_NEAR(r.width, want.width, 0.01f);
  EXPECT_NEAR(r.height, want.height, 0.01f);
}

struct ScreenCase {
  int width, height;
  // 0 takes the canvas scale from the screen's width alone.
  float match;
  Rect corner;     // a 200 x 100 badge 20 / 30 in from the top right corner
  Rect stretched;  // a panel 20 in from every edge
};

// GoogleTest finds this overload by argument-dependent lookup and names a failing case by its
// values instead of dumping its bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.width << " x " << c.height << " match " << c.match;
}

class CanvasLayoutTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasLayoutTest, AnchoredAndStretchedRectanglesFollowTheScreen) {
  engine::testing::World world;
  const ScreenCase& sc = GetParam();
  Screen::width = sc.width;
  Screen::height = sc.height;
  Canvas* canvas = uitest::OverlayCanvas();
  canvas->matchWidthOrHeight = sc.match;

  uitest::Placement corner;
  // With the pivot in the same corner as the anchors, the anchored position is the offset of the
  // badge's own top right corner. On the 1080 x 1920 screen the left edge is 1080 - 20 - 200 = 860
  // and the bottom edge 1920 - 30 - 100 = 1790.
  corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
  corner.anchoredPosition = {-20, -30};
  corner.sizeDelta = {200, 100};
  RectTransform* badge = uitest::Element("badge", canvas->transform(), corner);

  uitest::Placement fill;
  fill.anchorMin = {0, 0};
  fill.anchorMax = {1, 1};
  // With the anchors in opposite corners the size delta is added to the parent's size: 1080 - 40 =
  // 1040 wide, which leaves 20 on either side. On the half-size screen the same layout is scaled
  // by 0.5, so the margin becomes 10.
  fill.sizeDelta = {-40, -40};
  RectTransform* panel = uitest::Element("panel", canvas->transform(), fill);

  Canvas::ForceUpdateCanvases();
  ExpectRect(ScreenRectOf(badge), sc.corner);
  ExpectRect(ScreenRectOf(panel), sc.stretched);
  // The anchored position is the layout's, not the screen's.
  EXPECT_EQ(badge->anchoredPosition(), (Vector2{-20, -30}));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasLayoutTest,
    ::testing::Values(
        // The reference screen: one canvas unit per pixel.
        ScreenCase{1080, 1920, 0.5f, {860, 1790, 200, 100}, {20, 20, 1040, 1880}},
        // Half the reference in both directions: everything at half size.
        ScreenCase{540, 960, 0.5f, {430, 895, 100, 50}, {10, 10, 520, 940}},
        // A square screen matched by width keeps the scale, and the top right corner moves.
        ScreenCase{1080, 1080, 0.0f, {860, 950, 200, 100}, {20, 20, 1040, 1040}}));

TEST(RectTransformTest, AnchoredPositionSurvivesResizeAndPicksUpDirectMoves) {
  engine::testing::World world;
  Canvas* canvas = uitest::OverlayCanvas();
  uitest::Placement p;
  p.anchorMin = p.anchorMax = {0, 0};
  // The parent's pivot is its bottom left corner, so the child's local position counts from there:
  // the anchor is at 300, and 300 - 50 = 250.
  p.pivot = {0, 0};
  p.anchoredPosition = {10, 10};
  p.sizeDelta = {300, 300};
  RectTransform* parent = uitest::Element("parent", canvas->transform(), p);
  uitest::Placement q;
  q.anchorMin = q.anchorMax = {1, 1};
  q.anchoredPosition = {-50, -50};
  RectTransform* child = uitest::Element("child", parent, q);
  EXPECT_NEAR(child->localPosition().x, 250.0f, 1e-3f);

  // The parent grows: the child stays 50 in from its top right corner.
  parent->SetSizeDelta({500, 400});
  EXPECT_EQ(child->anchoredPosition(), (Vector2{-50, -50}));
  // The anchor has moved to (500, 400) with the parent's corner, and 50 in from it is (450, 350).
  EXPECT_NEAR(child->localPosition().x, 450.0f, 1e-3f);
  EXPECT_NEAR(child->localPosition().y, 350.0f, 1e-3f);

  // A tween that moves the plain local position moves the anchored position with it.
  child->SetLocalPosition({0, 0, 0});
  // Local zero is now the parent's bottom left corner, which lies 500 and 400 away from the
  // anchor.
  EXPECT_EQ(child->anchoredPosition(), (Vector2{-500, -400}));
}

struct WorldCanvasFixture {
  engine::testing::World world;
  Camera* camera = nullptr;
  RectTransform* canvasRect = nullptr;
  Image* image = nullptr;

  WorldCanvasFixture() {
    GameObject* cam = world.Create("camera");
    cam->transform()->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    canvasRect = uitest::Element("world canvas", nullptr, uitest::At(0, 0, 200, 100));
    Canvas* canvas = canvasRect->gameObject()->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    // Two world units wide, turned away from the camera and tipped back.
    canvasRect->SetLocalScale({0.01f, 0.01f, 0.01f});
    canvasRect->SetEulerAngles({20, 35, 0});
    canvasRect->SetPosition({1, 0.5f, 2});
    // The image fills the canvas, so a raycast on it and a containment test on the canvas must
    // agree for every point.
    uitest::Placement fill;
    fill.anchorMin = {0, 0};
    fill.anchorMax = {1, 1};
    fill.sizeDelta = {0, 0};
    image = uitest::Element("image", canvasRect, fill)->gameObject()->AddComponent<Image>();
  }

  // Goes the forward way, from canvas units to the world and on to the screen. The test feeds the
  // result to the reverse mapping and expects the first point back.
  Vector2 ScreenOfLocal(Vector2 local) const {
    Vector3 s = camera->WorldToScreenPoint(canvasRect->TransformPoint({local.x, local.y, 0}));
    return {s.x, s.y};
  }
};

TEST(RectTransformTest, ScreenPointsMapIntoATurnedAndScaledWorldCanvas) {
  WorldCanvasFixture f;
  struct Case {
    Vector2 local;
    bool inside;
  };
  // The canvas reaches 100 to either side and 50 up and down from its middle, so 95 and 45 are
  // just inside while 150 and 70 are outside.
  for (Case c : {Case{{50, 20}, true}, Case{{-95, -45}, true}, Case{{150, 0}, false}, Case{{0, 70}, false}}) {
    SCOPED_TRACE(::testing::Message() << c.local.x << "," << c.local.y);
    Vector2 screen = f.ScreenOfLocal(c.local);
    Vector2 back;
    // Has to succeed for the outside points too: the mapping works on the canvas's whole plane,
    // and only the containment test knows its edges.
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(f.canvasRect, screen, f.camera, back));
    EXPECT_NEAR(back.x, c.local.x, 0.05f);
    EXPECT_NEAR(back.y, c.local.y, 0.05f);
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(f.canvasRect, screen, f.camera), c.inside);
    EXPECT_EQ(f.image->Raycast(screen, f.camera), c.inside);
  }
}

TEST(RectTransformTest, AnElementScaledToNothingCoversNoPoint) {
  engine::testing::World world;
  Canvas* canvas = uitest::OverlayCanvas();
  RectTransform* popup = uitest::Element("popup", canvas->transform(), uitest::At(0, 0, 600, 600));
  Image* button =
      uitest::Element("button", popup, uitest::At(0, 0, 200, 100))->gameObject()->AddComponent<Image>();
  Canvas::ForceUpdateCanvases();
  Vector2 centre{540, 960};
  // Shows that the button can be hit before the change, so the misses below come from the scale
  // alone.
  EXPECT_TRUE(button->Raycast(centre, nullptr));
  popup->SetLocalScale({0, 0, 0});
  // The button inherits the popup's zero scale. Such a transform cannot be inverted, so no screen
  // point can be mapped back into the rectangle, and that has to count as a miss.
  EXPECT_FALSE(button->Raycast(centre, nullptr));
  // A point far from the middle as well, since a collapsed transform could send every point to the
  // same place.
  EXPECT_FALSE(button->Raycast({10, 10}, nullptr));
}

TEST(CanvasTest, ScreenSpaceCameraCanvasCoversTheCameraView) {
  engine::testing::World world;
  GameObject* cam = world.Create("camera");
  // Moved and turned, so that a canvas which merely lies along the world axes would not pass.
  cam->transform()->SetPosition({3, 4, -20});
  cam->transform()->SetEulerAngles({10, 25, 0});
  auto* camera = cam->AddComponent<Camera>();
  Canvas* canvas = uitest::OverlayCanvas();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  canvas->planeDistance = 50;
  uitest::Placement corner;
  // Anchors and pivot in the bottom left corner make the anchored position a pixel position, as
  // the canvas has one unit per pixel here.
  corner.anchorMin = corner.anchorMax = corner.pivot = {0, 0};
  corner.anchoredPosition = {100, 200};
  RectTransform* e = uitest::Element("e", canvas->transform(), corner);
  Canvas::ForceUpdateCanvases();
  Vector2 s = RectTransformUtility::WorldToScreenPoint(camera, e->position());
  EXPECT_NEAR(s.x, 100.0f, 0.1f);
  EXPECT_NEAR(s.y, 200.0f, 0.1f);
  // The z of a screen point is its depth in front of the camera, which has to equal the plane
  // distance.
  EXPECT_NEAR(camera->WorldToScreenPoint(e->position()).z, 50.0f, 0.01f);
}

}  // namespace

// Rectangles and root canvases are remembered between frames: every change up the chain must
// still reach an element three levels down.
TEST(RectTransformTest, RememberedRectanglesAndRootsFollowEveryChangeUpTheChain) {
  struct Case {
    const char* change;
    void (*apply)(RectTransform* a, RectTransform* b, RectTransform* c, RectTransform* other);
    Vector2 size;  // of c afterwards
    int root;      // of the canvas on c: 0 the first canvas, 1 the other one, 2 itself
  };
  const Case cases[] = {
      {"nothing", [](RectTransform*, RectTransform*, RectTransform*, RectTransform*) {}, {450, 1800}, 0},
      {"top size",
       [](RectTransform* a, RectTransform*, RectTransform*, RectTransform*) {
         // The change travels down: a is 1080 - 280 = 800 wide, b 800 - 100 = 700, and c takes
         // half of that, 350.
         a->SetSizeDelta({-280, -80});
       },
       {350, 1800},
       0},
      {"top anchors",
       [](RectTransform* a, RectTransform*, RectTransform*, RectTransform*) {
         // The size delta stays, so a is 540 - 80 = 460 wide, b is 360 and c is 180.
         a->SetAnchors({0, 0}, {0.5f, 1});
       },
       {180, 1800},
       0},
      {"middle offsets",
       [](RectTransform*, RectTransform* b, RectTransform*, RectTransform*) {
         // The left offset stays at 50, so b is 1000 - 50 - 250 = 700 wide.
         b->SetOffsetMax({-250, -20});
       },  // 700 wide
       {350, 1800},
       0},
      {"own parent",
       [](RectTransform* a, RectTransform*, RectTransform* c, RectTransform*) { c->SetParent(a, false); },
       {500, 1840},
       0},
      {"moved to another canvas",
       [](RectTransform*, RectTransform*, RectTransform* c, RectTransform* other) {
         // Half the width and the full height of the 200 x 200 box on the second canvas.
         c->SetParent(other, false);
       },
       {100, 200},
       1},
      {"top taken off the canvas",
       [](RectTransform* a, RectTransform*, RectTransform*, RectTransform*) { a->SetParent(nullptr, false); },
       {1080, 1920},
       2},  // now a screen canvas of its own
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.change);
    engine::testing::World world;
    Screen::width = 1080;
    Screen::height = 1920;
    Canvas* canvas = uitest::OverlayCanvas();
    Canvas* otherCanvas = uitest::OverlayCanvas("other");
    uitest::Placement fill;
    fill.anchorMin = {0, 0};
    fill.anchorMax = {1, 1};
    fill.sizeDelta = {-80, -80};
    RectTransform* a = uitest::Element("a", canvas->transform(), fill);  // 1000 x 1840
    // The same placement is reused, so fields that are not set again carry over from one element
    // to the next.
    fill.sizeDelta = {-100, -40};
    RectTransform* b = uitest::Element("b", a, fill);  // 900 x 1800
    fill.anchorMax = {0.5f, 1};
    fill.sizeDelta = {0, 0};
    RectTransform* c = uitest::Element("c", b, fill);  // 450 x 1800
    RectTransform* other = uitest::Element("other box", otherCanvas->transform(), uitest::At(0, 0, 200, 200));
    // A canvas on c itself makes it possible to ask which root c belongs to. When no canvas is
    // left above it, it becomes a root and takes the whole screen.
    auto* nested = c->gameObject()->AddComponent<Canvas>();
    // Fills in the remembered sizes and roots. Without this pass the change below would have
    // nothing stale to correct.
    Canvas::ForceUpdateCanvases();
    ASSERT_EQ(nested->rootCanvas(), canvas);
    ASSERT_EQ(c->rect().size(), (Vector2{450, 1800}));

    k.apply(a, b, c, other);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(c->rect().size(), k.size);
    // In the order that Case::root counts in.
    const Canvas* roots[] = {canvas, otherCanvas, nested};
    EXPECT_EQ(nested->rootCanvas(), roots[k.root]);
    EXPECT_EQ(nested->isRootCanvas(), k.root == 2);
  }
}

// The canvas pass skips what it knows to be unchanged. After every kind of change its result
// must be the one a pass over every element gives (a new element makes the next pass look at
// all of them).
TEST(CanvasTest, APassSkippingUnchangedElementsPlacesThemAsAFullPassWould) {
  struct Ui {
    Canvas* canvas;
    RectTransform *panel, *row, *badge, *loose, *plainChild;
    Transform* plain;
  };
  struct Case {
    const char* change;
    void (*apply)(Ui& ui);
  };
  const Case cases[] = {
      {"panel grows",
       [](Ui& ui) {
         ui.panel->SetSizeDelta({-100, -300});
       }},
      {"row re-anchored",
       [](Ui& ui) {
         ui.row->SetAnchors({0, 0.5f}, {1, 0.5f});
       }},
      {"badge moved directly",
       [](Ui& ui) {
         ui.badge->SetLocalPosition({5, 7, 0});
       }},
      {"badge placed",
       [](Ui& ui) {
         ui.badge->SetAnchoredPosition({-40, -10});
       }},
      {"panel resized and back, badge read in between",
       [](Ui& ui) {
         // The panel ends at its first size, but the badge is read while it is smaller. Whatever
         // was worked out for that moment must not survive the way back.
         ui.panel->SetSizeDelta({-500, -500});
         (void)ui.badge->anchoredPosition();
         ui.panel->SetSizeDelta({-40, -40});
       }},
      {"loose element brought in", [](Ui& ui) { ui.loose->SetParent(ui.row, false); }},
      {"row moved under the plain object", [](Ui& ui) { ui.row->SetParent(ui.plain, false); }},
      {"plain object's child moved",
       [](Ui& ui) {
         // This element's parent has no rectangle, so its change does not pass through a chain of
         // rect transforms.
         ui.plainChild->SetLocalPosition({1, 2, 0});
       }},
      {"panel pivot",
       [](Ui& ui) {
         ui.panel->SetPivot({0, 0});
       }},
      {"screen turned", [](Ui&) { std::swap(Screen::width, Screen::height); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.change);
    engine::testing::World world;
    // Screen is static state and one case swaps the two values, so each round sets them afresh.
    Screen::width = 1080;
    Screen::height = 1920;
    Ui ui{};
    ui.canvas = uitest::OverlayCanvas();
    uitest::Placement fill;
    fill.anchorMin = {0, 0};
    fill.anchorMax = {1, 1};
    fill.sizeDelta = {-40, -40};
    ui.panel = uitest::Element("panel", ui.canvas->transform(), fill);
    uitest::Placement top;
    top.anchorMin = {0, 1};
    top.anchorMax = {1, 1};
    top.pivot = {0.5f, 1};
    top.sizeDelta = {-20, 200};
    ui.row = uitest::Element("row", ui.panel, top);
    uitest::Placement corner;
    corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
    corner.anchoredPosition = {-20, -30};
    corner.sizeDelta = {200, 100};
    ui.badge = uitest::Element("badge", ui.row, corner);
    // An ordinary object between the panel and a rect element, which breaks the chain of
    // rectangles.
    ui.plain = GameObject::Create("plain", ui.panel)->transform();
    ui.plainChild = uitest::Element("plain child", ui.plain, corner);
    // Has no parent and so lies outside every canvas until a case brings it in.
    ui.loose = uitest::Element("loose", nullptr, corner);
    // Two passes: the first still looks at everything because the elements are new, and the second
    // settles the tree so that the pass after the change is one that may skip.
    Canvas::ForceUpdateCanvases();
    Canvas::ForceUpdateCanvases();

    k.apply(ui);
    Canvas::ForceUpdateCanvases();
    const RectTransform* all[] = {ui.panel, ui.row, ui.badge, ui.loose, ui.plainChild};
    std::vector<Vector3> skipping;
    // Copied now, since the full pass below may write the positions again.
    for (const RectTransform* r : all) skipping.push_back(r->localPosition());
    // Its only purpose is to be new, which forces the next pass to visit all elements.
    uitest::Element("new", ui.canvas->transform());
    Canvas::ForceUpdateCanvases();
    // Compared exactly, as both passes have to reach the same numbers from the same inputs. The
    // name in the message tells which element was left behind.
    for (std::size_t i = 0; i < std::size(all); ++i)
      EXPECT_EQ(all[i]->localPosition(), skipping[i]) << all[i]->gameObject()->name();
  }
}
